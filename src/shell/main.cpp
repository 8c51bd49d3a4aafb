// Placeholder until the ncursesw terminal lands.
int main() { return 0; }
