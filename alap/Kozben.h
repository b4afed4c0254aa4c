// A job run on a second thread meanwhile, waited for however the caller leaves, its throw carried back.
#ifndef ALAP_KOZBEN_H
#define ALAP_KOZBEN_H

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace alap {

// Runs a job on a thread of its own while the caller goes on, and waits for
// it when it goes, on every way out. What the job throws is kept for the
// caller. Where the system gives no thread, nothing runs: FutE() says so, and
// the caller does the job itself.
class Kozben {
 public:
  template <class Munka>
  explicit Kozben(Munka munka) {
    try {
      szal_ = std::thread([this, munka = std::move(munka)]() mutable {
        try {
          munka();
        } catch (...) {
          kivetel_ = std::current_exception();
        }
      });
      fut_ = true;
    } catch (const std::system_error&) {
    }
  }
  Kozben(const Kozben&) = delete;
  Kozben& operator=(const Kozben&) = delete;
  ~Kozben() { Var(); }

  // Whether the job got a thread.
  bool FutE() const { return fut_; }

  // Waits for the job; then rethrows what it threw.
  void Vege() {
    Var();
    if (kivetel_) std::rethrow_exception(std::exchange(kivetel_, nullptr));
  }

  // Waits for the job; whether it threw.
  bool KivetelE() {
    Var();
    return kivetel_ != nullptr;
  }

 private:
  void Var() {
    if (szal_.joinable()) szal_.join();
  }

  std::thread szal_;
  bool fut_ = false;
  std::exception_ptr kivetel_;
};

}  // namespace alap

#endif  // ALAP_KOZBEN_H
