#include <cstdio>
int main() { std::puts("Skewers"); return 0; }
