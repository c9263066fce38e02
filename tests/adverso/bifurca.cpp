// A program that forks: the child counts, the parent waits for it.
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

int main()
{
    pid_t filho = fork();
    if (filho == 0) {
        int soma = 0;
        for (int i = 1; i <= 3; ++i) {
            soma += i;
        }
        std::cout << "child: " << soma << std::endl;
        return 0;
    }
    int estado = 0;
    waitpid(filho, &estado, 0);
    std::cout << "parent: " << WEXITSTATUS(estado) << std::endl;
    return 0;
}
