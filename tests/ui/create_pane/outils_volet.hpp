#pragma once
// What the create-one pane's tests share: the main window with the real panes of contents 0, 1 and 2
// and the output windows, the create-one pane in front as at start-up with EAN-13, a generated
// barcode font registered and active, and the datum typed and Coder clicked as a user would.

#include "outils_shell.hpp"

#include "ui/create/csp_creer_un.hpp"

#include <QImage>
#include <QString>

#include <memory>

namespace essais_creer_un {

class VoletCreerUn : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    veldarix::csp_creer_un& volet() const;
    // A new symbology chosen elsewhere: the "codage" broadcast.
    void choisit_codage(std::int64_t numero);
    // Clicks into the input field in use, selects all, types the text.
    void tape(const QString& texte);
    void clic_coder();
    // The generated font of that name registered with the application and among the active fonts.
    static void active_police(const QString& nom);

    std::unique_ptr<veldarix::test::fenetre_principale> f;
};

// The picture saved under build/captures/create.
bool enregistre_capture(const QImage& image, const QString& nom);

} // namespace essais_creer_un
