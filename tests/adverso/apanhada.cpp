// An exception thrown through a function of the program's, caught in main.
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
    int r = 0;
    try {
        r = divide(4, 0);
        r = r + 1;
    } catch (const std::exception& e) {
        std::cout << "caught: " << e.what() << "\n";
        r = -1;
    }
    std::cout << "r = " << r << "\n";
    return 0;
}
