// An empty program: each layer's link check links the whole of one layer library with nothing
// but the layers beneath it, so a call into a higher layer fails the link.
int main() { return 0; }
