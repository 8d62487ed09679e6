/* Declares one function without parameters or result and defines nothing. */
void orvenda_stub(void);
