// Replays fuzz inputs (files, or directories of files) through a fuzz
// target without libFuzzer, so that every build runs the corpus.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Reads each path given on the command line, or each entry of a directory given there, whole into
// memory and passes it to the fuzz target, all in one process, so an input that aborts the target
// ends the run.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* dados,
                                      std::size_t tamanho);

namespace {

void reproduz(std::filesystem::path const& ficheiro)
{
    std::ifstream entrada(ficheiro, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> const bytes((std::istreambuf_iterator<char>(entrada)),
                                  std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<std::uint8_t const*>(bytes.data()),
                           bytes.size());
}

} // namespace

int main(int const argc, char** const argv)
{
    int entradas = 0;
    for (int i = 1; i != argc; ++i) {
        std::filesystem::path const caminho(argv[i]);
        if (std::filesystem::is_directory(caminho)) {
            // Entries come in unspecified order, and subdirectories are not descended into.
            for (auto const& ficheiro :
                 std::filesystem::directory_iterator(caminho)) {
                reproduz(ficheiro.path());
                ++entradas;
            }
        } else {
            reproduz(caminho);
            ++entradas;
        }
    }
    std::printf("%d inputs replayed\n", entradas);
    // Running with no arguments, or only on empty directories, counts 0 inputs and exits with 1,
    // so an empty corpus cannot pass as success.
    return entradas == 0 ? 1 : 0;
}
