#pragma once
// The windowed program's wiring of this family: the file transcription pane takes the place of its
// stand-in as the pane of content 4.
namespace veldarix {

void enregistre_volet_trans_fichier();

} // namespace veldarix
