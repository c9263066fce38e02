// Three threads and main push to one vector, each under the mutex.
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

std::mutex trinco;
std::vector<int> numeros;

void empurra(int k)
{
    for (int i = 0; i < 20; ++i) {
        std::lock_guard<std::mutex> guarda(trinco);
        numeros.push_back(k * 100 + i);
    }
}

int main()
{
    std::vector<std::thread> fios;
    for (int k = 0; k < 3; ++k) {
        fios.emplace_back(empurra, k);
    }
    empurra(9);
    for (auto& fio : fios) {
        fio.join();
    }
    std::cout << numeros.size() << "\n";
    return 0;
}
