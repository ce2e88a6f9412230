#include <cstdio>

int main() {
    std::puts("Veldarix");
    return 0;
}
