// Compiled as the core is, with one header named by the build (see CMakeLists.txt).
#include DENETLENEN_BASLIK

int BaşlıkDenetimi() {
    return 0;
}
