// Links the base and the engines whole and nothing else (see CMakeLists.txt): it runs nothing,
// it only has to link.
int main() { return 0; }
