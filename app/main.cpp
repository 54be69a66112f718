/*
 * Starts the application through TessarinApp::run, whose result becomes the exit status.
 */
#include "ui/tessarinapp.h"

int main(int argc, char** argv)
{
    return TessarinApp::run(argc, argv);
}
