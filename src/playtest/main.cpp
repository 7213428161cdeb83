// Does nothing and ends with exit code 0.
int main() {}
