// Entry point of the game binary; the hosts are wired here.
int main() { return 0; }
