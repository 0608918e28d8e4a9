// A configuration file is untrusted: any content must either be refused without touching the
// store, or be taken with every listed parameter still holding one of its entries.
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where the system offers it: writing the input out is the run's only set-up.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_config_file-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_config_file-XXXXXX"));
    static int serial = 0;
    static ParamStore store;
    // A fresh name each time: the settings layer caches files by name.
    const QString path = dir.filePath(QStringLiteral("f%1.cfg").arg(serial++ % 64));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    store.reset();
    const QString before = store.value(QStringLiteral("contextMenu_Backlight"));
    const bool taken = ConfigTransfer(store).readFile(path).succeeded();
    if (!taken && store.value(QStringLiteral("contextMenu_Backlight")) != before)
        std::abort();
    for (const QString &key : store.keys()) {
        const Param *param = store.param(key);
        if (param->isListed() && param->values.value(param->index) != param->value)
            std::abort();
    }
    QFile::remove(path);
    return 0;
}
