/*
 * Routes plain messages and questions to one current receiver, which starts as a standard error
 * fallback.
 */
#include "foundation/messages_utilisateur.hpp"

#include <cstdio>

namespace veldarix {

namespace {

class messages_sortie_erreur final : public messages_utilisateur {
  public:
    void message(const QString& texte) override {
        const QByteArray utf8 = texte.toUtf8();
        std::fprintf(stderr, "%s\n", utf8.constData());
    }
    QString proposition_multi_boutons(const QString& texte, const QString&, const QString&,
                                      const QString&) override {
        message(texte);
        // Returned after the text is printed; the captions are not shown, and the caller must
        // handle the empty answer as a dismissal.
        return {};
    }
};

messages_sortie_erreur sortie_erreur;
messages_utilisateur* recepteur_actuel = &sortie_erreur;

} // namespace

messages_utilisateur& messages() {
    return *recepteur_actuel;
}

void installe_messages(messages_utilisateur* recepteur) {
    // Null is turned into the fallback here, which is what lets messages() dereference the pointer
    // without a test.
    recepteur_actuel = recepteur ? recepteur : &sortie_erreur;
}

} // namespace veldarix
