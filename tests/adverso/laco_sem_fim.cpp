// A loop whose condition never becomes false: i goes 0, 2, 4, ... past 7.
#include <iostream>

int main()
{
    std::cout << "ready" << std::endl;
    int soma = 0;
    for (int i = 0; i != 7; i += 2) {
        soma += i;
    }
    std::cout << soma << "\n";
    return 0;
}
