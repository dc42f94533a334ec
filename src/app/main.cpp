#include <cstdio>

int main() {
    std::puts("tessarine");
    return 0;
}
