// A password held only as long as it is needed: the bytes are wiped when the holder goes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class GizliMetin {
public:
    GizliMetin() = default;
    GizliMetin(const char* veri, size_t uzunluk) { Ata(veri, uzunluk); }
    explicit GizliMetin(std::string_view metin) { Ata(metin.data(), metin.size()); }
    GizliMetin(const GizliMetin&) = delete;
    GizliMetin& operator=(const GizliMetin&) = delete;
    GizliMetin(GizliMetin&& öteki) noexcept : bayt_(std::move(öteki.bayt_)) { öteki.bayt_.clear(); }
    GizliMetin& operator=(GizliMetin&& öteki) noexcept {
        if (this != &öteki) {
            Sil();
            bayt_ = std::move(öteki.bayt_);
            öteki.bayt_.clear();
        }
        return *this;
    }
    ~GizliMetin() { Sil(); }

    void Ata(const char* veri, size_t uzunluk) {
        Sil();
        // Reserve once so that appending never moves the bytes and leaves a copy behind.
        bayt_.reserve(uzunluk + 1);
        bayt_.assign(veri, veri + uzunluk);
    }
    void Ekle(char c) {
        if (bayt_.size() == bayt_.capacity()) {
            std::vector<char> yeni;
            yeni.reserve(bayt_.capacity() * 2 + 16);
            yeni.assign(bayt_.begin(), bayt_.end());
            Sil();
            bayt_ = std::move(yeni);
        }
        bayt_.push_back(c);
    }
    // Overwrites the bytes (the compiler may not drop the stores) and forgets them. Growth
    // only happens in Ekle, which wipes the full old buffer, so size() covers every byte.
    void Sil() noexcept {
        volatile char* p = bayt_.data();
        for (size_t i = 0; i < bayt_.size(); ++i)
            p[i] = 0;
        bayt_.clear();
    }

    std::string_view Görünüm() const { return {bayt_.data(), bayt_.size()}; }
    const char* Veri() const { return bayt_.data(); }
    size_t Uzunluk() const { return bayt_.size(); }
    bool Boş() const { return bayt_.empty(); }

private:
    std::vector<char> bayt_;
};
