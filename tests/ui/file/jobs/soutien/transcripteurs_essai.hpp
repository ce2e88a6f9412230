#pragma once
// Transcribers for the tests of the file jobs: Code 39 as the options pane would set it (its font strings
// read as their data: "ABC" gives "*ABC*"), and one that fails or throws at a chosen datum.
#include "transcription/classe_objet_transcripteur.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veldarix::test {

// Code 39, start and stop characters in the legend, with or without its check character.
std::unique_ptr<classe_objet_transcripteur> code_39(bool caractere_controle);
// EAN-13 with its computed check digit.
std::unique_ptr<classe_objet_transcripteur> ean_13();

// Code 39 that refuses the given data (the error of an invalid character at 1), or throws on them.
class transcripteur_piege : public classe_objet_transcripteur {
  public:
    enum class effet { echec, exception };
    transcripteur_piege(std::vector<std::u32string> pieges, effet e);
    bool transcrit(const texte& donnee) override;

  private:
    std::vector<std::u32string> pieges_;
    effet effet_;
};

} // namespace veldarix::test
