/*
 * Writes messages and questions to standard error for a program with no window, and keeps the slot
 * that decides who receives them. Callers go through messages(), which falls back on the static
 * standard error object while the slot is null. Questions return at once without reading any
 * input.
 */
#include "foundation/interface_messages.hpp"

#include <atomic>
#include <cstdio>

namespace veldarix {

namespace {

void ecrit(const QString& texte) {
    // Named so that the bytes outlive constData() through the fprintf call.
    const QByteArray utf8 = texte.toUtf8();
    std::fprintf(stderr, "%s\n", utf8.constData());
}

messages_sortie_erreur sortie_erreur;
std::atomic<interface_messages*> installes{nullptr};

} // namespace

void messages_sortie_erreur::message(const QString& texte, const QString&, std::int64_t) {
    ecrit(texte);
}

bool messages_sortie_erreur::proposition_ok_annuler(const QString& texte, bool defaut, const QString&,
                                                    std::int64_t) {
    ecrit(texte);
    // The caller's default is the answer, so a caller must pass the choice that is acceptable with
    // nobody there to confirm.
    return defaut;
}

bool messages_sortie_erreur::proposition_oui_non(const QString& texte, bool defaut, const QString&,
                                                 std::int64_t) {
    ecrit(texte);
    return defaut;
}

QString messages_sortie_erreur::proposition_multi_boutons(const QString& texte, const QString&,
                                                          const QString&, const QString&, const QString&) {
    ecrit(texte);
    // An empty text equals none of the non-empty captions, so callers see the same result as for a
    // dismissed question.
    return {};
}

QString messages_sortie_erreur::proposition_bouton_lien(const QString& texte, const QString&, const QString&,
                                                        const QString&) {
    ecrit(texte);
    return {};
}

void installe_messages(interface_messages* messages) {
    installes = messages;
}

interface_messages* messages_installes() {
    return installes;
}

interface_messages& messages() {
    // Read once, so the pointer tested is the one dereferenced.
    interface_messages* installe = installes;
    return installe != nullptr ? *installe : sortie_erreur;
}

} // namespace veldarix
