// Includes the one header that KELVARO_HEADER names, nothing else: compiled
// with the include folders a target gives its users, it shows whether they
// can reach that header.
#include KELVARO_HEADER
