#pragma once
// A stand-in for the options pane of linear symbologies, registered for the time of one test
// together with a current symbology number, both restored afterwards; shared by the transcription,
// server and pane tests.

#include "transcription/transcription_partage.hpp"

#include <gtest/gtest.h>

namespace veldarix::essais {

class options_factices : public transcription_partage::saisies_options_1D {
  public:
    bool reserves = false;
    bool controle = false;
    int start_stop = 0;
    std::u32string codabar = U"AA";
    std::u32string isbn = U"978";
    std::u32string pzn = U"7";

    bool cb_reserves() const override { return reserves; }
    bool cb_controle() const override { return controle; }
    int popup_start_stop() const override { return start_stop; }
    std::u32string popup_start_stop_codabar() const override { return codabar; }
    std::u32string popup_isbn() const override { return isbn; }
    std::u32string popup_pzn() const override { return pzn; }
};

class AvecVoletOptions : public ::testing::Test {
  protected:
    options_factices volet;
    std::int64_t numero_avant = transcription_partage::numero_codage_appli;

    void SetUp() override { transcription_partage::enregistre_options_1D(&volet); }
    void TearDown() override {
        transcription_partage::enregistre_options_1D(nullptr);
        transcription_partage::numero_codage_appli = numero_avant;
    }
};

} // namespace veldarix::essais
