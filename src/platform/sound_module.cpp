/*
 * Loads the sound module with dlopen from the given directory, finds its entry by name and calls
 * it to open the sound system. Either failure logs one warning and gives nullptr, and the program
 * then runs silently.
 */
#include "platform/sound_module.h"

#include "platform/logging.h"

#include <QFile>

#include <dlfcn.h>

namespace mirel {

std::unique_ptr<SoundSystem> openSoundModule(const QString& directory, QObject* guiContext)
{
    const QString path = directory + QLatin1Char('/') + QLatin1String(kSoundModuleFile);
    // RTLD_LOCAL: SDL's and FluidSynth's symbols stay inside the module.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        qCWarning(lcSound).noquote() << "no sound module:" << dlerror() << "- the program runs silently";
        return nullptr;
    }
    auto open = reinterpret_cast<OpenSoundModule>(dlsym(module, kSoundModuleEntry));
    if (!open) {
        qCWarning(lcSound).noquote() << "no sound module:" << dlerror() << "- the program runs silently";
        return nullptr;
    }
    // The entry itself gives nullptr when there is no output; the caller owns the system it
    // returns.
    return std::unique_ptr<SoundSystem>(open(guiContext));
}

}   // namespace mirel
