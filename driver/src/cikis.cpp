// The end of the process while other threads are inside the driver. OpenSSL, under SQLCipher's
// page cipher, frees its state from an exit-time handler of its own; a thread that is still
// writing would then use freed state and bring the process down on its way out (the file
// itself stays good: a write that does not finish is rolled back at the next opening).
//   - When the driver is the first to set OpenSSL up, it does so without that handler: its
//     state lives as long as the process, and the operating system takes it back.
//   - When the application set OpenSSL up before loading the driver, the handler is there;
//     the driver's own exit-time handler runs before it (handlers run in the reverse order of
//     their registration), refuses every call from then on and waits for the calls under way
//     to finish, so that no thread of the driver touches OpenSSL while it is freed.
#include "surucu.h"

#include <openssl/crypto.h>

#include <cstdlib>

namespace {

std::atomic<int> etkinÇağrılar{0};
std::atomic<bool> süreçBitiyor{false};

// A call under way is waited for this long at most: one that waits for another connection's
// lock may take seconds, and the process must still end.
constexpr auto kEnFazlaBekleme = std::chrono::seconds(2);

void SüreçBitiyor() {
    süreçBitiyor.store(true, std::memory_order_seq_cst);
    const auto son = std::chrono::steady_clock::now() + kEnFazlaBekleme;
    while (etkinÇağrılar.load(std::memory_order_seq_cst) > 0 &&
           std::chrono::steady_clock::now() < son)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

__attribute__((constructor)) void ÇıkışıHazırla() {
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    std::atexit(SüreçBitiyor);
}

} // namespace

EtkinÇağrı::EtkinÇağrı() noexcept {
    etkinÇağrılar.fetch_add(1, std::memory_order_seq_cst);
    if (süreçBitiyor.load(std::memory_order_seq_cst)) {
        etkinÇağrılar.fetch_sub(1, std::memory_order_seq_cst);
        geçerli_ = false;
    }
}

EtkinÇağrı::~EtkinÇağrı() {
    if (geçerli_)
        etkinÇağrılar.fetch_sub(1, std::memory_order_seq_cst);
}
