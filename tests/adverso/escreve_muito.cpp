// Writes many lines: read by a pipe that closes early, it gets SIGPIPE.
#include <iostream>

int main()
{
    for (int i = 0; i < 100000; ++i) {
        std::cout << "line " << i << std::endl;
    }
    return 0;
}
