// Keeps the packet library non-empty before any packet template exists.
