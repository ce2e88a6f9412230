#pragma once
// Every pane and window, put in the place of its stand-in: what the windowed program
// shows. The program calls it before its main window exists; so does the walk test, which runs the
// same program inside a test.

namespace veldarix::app {

void installe_fenetres_programme();

} // namespace veldarix::app
