// The csalfa tool's output: text gathered in large blocks, for listings of millions of lines.
#ifndef ESZKOZ_FORMAK_KIMENET_H
#define ESZKOZ_FORMAK_KIMENET_H

#include <charconv>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace eszkoz {

// Writes to a stream in blocks of 64 KiB; what is left goes out when the
// object is destroyed. The stream's own state tells whether it all arrived.
class Kimenet {
 public:
  explicit Kimenet(std::ostream& ki) : ki_(ki) { puffer_.reserve(kBlokk + 4096); }
  Kimenet(const Kimenet&) = delete;
  Kimenet& operator=(const Kimenet&) = delete;
  ~Kimenet() { Urit(); }

  Kimenet& operator<<(std::string_view s) {
    puffer_ += s;
    if (puffer_.size() >= kBlokk) Urit();
    return *this;
  }
  Kimenet& operator<<(char c) {
    puffer_ += c;
    return *this;
  }
  template <class Egesz, class = std::enable_if_t<std::is_integral_v<Egesz>>>
  Kimenet& Szam(Egesz x) {
    char jegyek[24];
    const auto veg = std::to_chars(jegyek, jegyek + sizeof jegyek, x).ptr;
    puffer_.append(jegyek, veg);
    return *this;
  }
  // Text that the caller builds in place, such as a listing's lines.
  std::string& Puffer() { return puffer_; }
  // Sends the block on once it is full.
  void Tovabb() {
    if (puffer_.size() >= kBlokk) Urit();
  }
  void Urit() {
    ki_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
    puffer_.clear();
  }

 private:
  static constexpr std::size_t kBlokk = std::size_t{1} << 16;
  std::ostream& ki_;
  std::string puffer_;
};

}  // namespace eszkoz

#endif  // ESZKOZ_FORMAK_KIMENET_H
