// An exception no catch takes: the program is aborted.
#include <iostream>
#include <stdexcept>

int divide(int a, int b)
{
    if (b == 0) {
        throw std::runtime_error("division by zero");
    }
    return a / b;
}

int main()
{
    std::cout << "start" << std::endl;
    int r = divide(4, 0);
    std::cout << r << "\n";
    return 0;
}
