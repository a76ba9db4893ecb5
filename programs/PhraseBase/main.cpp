// PhraseBase: the captions and messages of the window source files, for their translation.
#include "programs/PhraseBase/phrase_form.h"

#include "platform/files/files.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "PhraseBase");
    phrasebase::PhraseBaseForm form(files::archivesFolder());
    form.exec();
    return 0;
}
