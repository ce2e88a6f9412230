#pragma once
// The rows of the file transcription pane's input menus (the output menus are options_sortie's). Rows
// are saved by index: their order is part of the settings.
#include "ui/file/jobs/options_sortie.hpp"

#include <QString>
#include <QStringList>

#include <array>

namespace veldarix::menus_trans_fichier {

// "sans, mono-colonne" 0 (one field per line), then the four delimiters of the output menu.
const std::array<options_sortie::ligne_delimiteur, 5>& delimiteurs_entree();
// The five encoding names the reader knows, "Mac Roman" first; the row text is the name.
const QStringList& codages_entree();
// "ajouter une colonne" (the result follows the transcribed field), "remplacer la colonne".
const QStringList& actions();
inline constexpr int ligne_ajouter_colonne = 0;

} // namespace veldarix::menus_trans_fichier
