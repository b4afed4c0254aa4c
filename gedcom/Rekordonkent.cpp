// GEDCOM records as the file writes them: the decoding and line stages run over a file, every line handed on.
#include <gedcom/Rekordonkent.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include <csalfa/detail/Elofeltetel.h>
#include <csalfa/detail/FajlZaro.h>
#include <csalfa/detail/Utf8.h>

#include "gedcom/Dekodolas.h"
#include "gedcom/Megnyitott.h"
#include "gedcom/Sorok.h"
#include "gedcom/Szoveg.h"
#include "gedcom/Szuro.h"

namespace gedcom {
namespace {

// The filter's target: gathers each record's lines, and hands on the record
// when the next begins.
class Gyujto {
 public:
  Gyujto(const RekordSzuro& kell, const std::function<void(const NyersRekord&)>& rekord)
      : kell_(kell), rekord_(rekord) {}

  void Kihagyott(int) {}
  // Whether the lines of the record being read are gathered.
  bool GyujtE() const { return kezdet_ != 0; }
  bool Sor(std::string_view s, const Sor& sor, std::int64_t sorszam, csalfa::FajlHiba&) {
    if (sor.szint == 0) {
      Vege();
      if (kell_ && !kell_(sor.cimke, sor.azon)) return true;
      kezdet_ = sorszam;
      azon_.assign(sor.azon);
      cimke_.assign(sor.cimke);
    }
    if (kezdet_ == 0) return true;  // a record not gathered
    s = Atlep(s);
    if (VanMagasBajt(s) && !csalfa::detail::Utf8E(s)) {
      szoveg_ += csalfa::detail::Utf8Javitott(s);
    } else {
      szoveg_ += s;
    }
    szoveg_ += '\n';
    return true;
  }
  void Vege() {
    if (kezdet_ == 0) return;
    rekord_(NyersRekord{kezdet_, azon_, cimke_, szoveg_});
    szoveg_.clear();
    kezdet_ = 0;
  }

 private:
  const RekordSzuro& kell_;
  const std::function<void(const NyersRekord&)>& rekord_;
  std::int64_t kezdet_ = 0;
  std::string azon_;
  std::string cimke_;
  std::string szoveg_;
};

}  // namespace

std::optional<csalfa::FajlHiba> Rekordonkent(const std::string& fajlNev, const Beallitas& beallitas,
                                             const RekordSzuro& kell,
                                             const std::function<void(const NyersRekord&)>& rekord) {
  CSALFA_EXPECTS(beallitas.kodolas.empty() || KodolasIsmertE(beallitas.kodolas));
  errno = 0;
  const std::unique_ptr<std::FILE, csalfa::detail::FajlZaro> fajl(std::fopen(fajlNev.c_str(), "rb"));
  if (fajl == nullptr) return NemOlvashato(errno);
  std::setvbuf(fajl.get(), nullptr, _IONBF, 0);  // read in large chunks of its own
  Forras forras(Bajtok{fajl.get(), 0, Bajtok::kVegeig, true});
  Sorok sorok(forras);
  SorSzuro szuro = beallitas.kodolas.empty() && beallitas.ansiUtf8Helyett ? SorSzuro(sorok, forras, true)
                                                                          : SorSzuro(sorok, forras, beallitas.kodolas);
  szuro.MindenSort();
  Gyujto gyujto(kell, rekord);
  std::optional<csalfa::FajlHiba> hiba = szuro.Fut(gyujto);
  if (!hiba) gyujto.Vege();
  return hiba;
}

}  // namespace gedcom
