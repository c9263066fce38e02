// A loop whose condition never becomes false: i (unsigned) goes 0, 2, 4, ...
#include <iostream>

int main()
{
    std::cout << "ready" << std::endl;
    unsigned soma = 0;
    for (unsigned i = 0; i != 7; i += 2) {
        soma += i;
    }
    std::cout << soma << "\n";
    return 0;
}
