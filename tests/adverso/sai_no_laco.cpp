// A program that ends with exit() from inside a loop of its main.
#include <cstdlib>
#include <iostream>

int main()
{
    int total = 0;
    for (int i = 1; i < 100; ++i) {
        total += i;
        if (total > 20) {
            std::cout << "total " << total << std::endl;
            std::exit(3);
        }
    }
    return 0;
}
