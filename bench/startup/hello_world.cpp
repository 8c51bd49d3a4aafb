// The yardstick of start-up: a C++ hello world, built with the compiler and
// flags of QUILL itself and linked the same way (dynamically, to the C++
// runtime), so that bench/startup_cost.py can say what QUILL costs beyond
// what any C++ program costs to start and end.
#include <iostream>

int main() { std::cout << "hello, world\n"; }
