#pragma once
// What the interface shares about the symbology in use: the current symbology number, the options
// pane of linear symbologies as the transcriber reads it, and the quoting rule of result columns.

#include <atomic>
#include <cstdint>
#include <string>

namespace veldarix::transcription_partage {

// The current symbology number (1 to 23), EAN-13 at start. Written on the main thread by the
// symbology chooser and the preference import; read by the panes and the transcriber.
inline std::atomic<std::int64_t> numero_codage_appli{1};

// The controls of the options pane of linear symbologies that the transcriber and the quoting
// rule read. The pane implements this interface and registers itself while it exists.
class saisies_options_1D {
  public:
    virtual ~saisies_options_1D() = default;
    // Quiet zones asked for.
    virtual bool cb_reserves() const = 0;
    // The optional check character asked for.
    virtual bool cb_controle() const = 0;
    // Chosen row: 0 "légendés", 1 "non légendés" (start and stop characters in the legend or not).
    virtual int popup_start_stop() const = 0;
    // Text of the chosen Codabar start/stop pair, "AA" to "DD".
    virtual std::u32string popup_start_stop_codabar() const = 0;
    // Tag of the chosen ISBN heading row: "978", "979" or empty (heading typed with the data).
    virtual std::u32string popup_isbn() const = 0;
    // Tag of the chosen PZN form: "7" or "8".
    virtual std::u32string popup_pzn() const = 0;
};

// Main thread only. nullptr unregisters; the pane unregisters itself before it goes away.
void enregistre_options_1D(const saisies_options_1D* volet) noexcept;
// The registered pane, or one that answers as the pane does when it is created.
const saisies_options_1D& options_1D() noexcept;

// The special parameter that the options give a symbology: "*" or "#" for Code 39, the start/stop
// pair for Codabar (lower case when the start and stop characters stay out of the legend), the PZN
// form, the ISBN heading; empty for any other symbology number.
std::u32string parametre_special_selon_options(std::int64_t numero_codage, const saisies_options_1D& options);

// Column types of the delimited-file writer that the quoting rule returns.
inline constexpr std::int64_t type_mot_brut = 1;                 // never quoted
inline constexpr std::int64_t type_mot_guillemets_si_besoin = 5; // quoted when a field needs it

// How the delimited-file writer quotes a column of font strings of the current symbology, for the
// delimiter given as a code point. Reads the options pane: main thread only.
std::int64_t affecte_type_mots_symbologie(std::int64_t delimiteur);

} // namespace veldarix::transcription_partage
