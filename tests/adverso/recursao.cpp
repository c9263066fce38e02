// A recursion fifty calls deep: filmed with -s, folded as a loop is.
#include <iostream>

int soma(int n)
{
    if (n == 0) {
        return 0;
    }
    return n + soma(n - 1);
}

int main()
{
    int total = soma(50);
    std::cout << total << "\n";
    return 0;
}
