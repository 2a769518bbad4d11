#include "core/console/TerminalMessages.h"

#include <algorithm>
#include <array>

#include "core/localisation/LanguageType.h"

namespace tiptoe {

namespace {

struct Message {
    std::string_view key;
    std::array<std::string_view, kLanguageCount> wordings;
};

constexpr Message kMessages[] = {
    {"CommandExecuted",
     {"$ {0} : Команда выполнена", "$ {0} : Command executed", "$ {0} : Befehl ausgeführt", "$ {0} : Commande exécutée",
      "$ {0} : Comando ejecutado", "$ {0} : Comando executado", "$ {0} : कमांड सफलतापूर्वक निष्पादित की गई",
      "$ {0} : 命令已执行", "$ {0} : コマンドが実行されました", "$ {0} : 명령이 실행되었습니다",
      "$ {0} : Perintah dijalankan"}},
    {"CommandNotFound",
     {"$ {0} : Команда не найдена", "$ {0} : Command not found", "$ {0} : Befehl nicht gefunden",
      "$ {0} : Commande introuvable", "$ {0} : Comando no encontrado", "$ {0} : Comando não encontrado",
      "$ {0} : कमांड नहीं मिली", "$ {0} : 找不到命令", "$ {0} : コマンドが見つかりません",
      "$ {0} : 명령을 찾을 수 없습니다", "$ {0} : Perintah tidak ditemukan"}},
    {"CompleteEndings",
     {"Пройди все концовки на сложности «Легко» или выше", "Complete every ending on Easy or harder",
      "Schaffe alle Enden ab der Stufe Leicht", "Termine toutes les fins en Facile ou plus dur",
      "Completa todos los finales en Fácil o más difícil", "Complete todos os finais no Fácil ou mais difícil",
      "‘आसान’ या उससे कठिन स्तर पर सारे अंत पूरे करो", "在“简单”或更高难度下完成所有结局",
      "「かんたん」以上の難易度ですべてのエンディングを見よう", "쉬움 이상 난이도에서 모든 엔딩을 완료하세요",
      "Selesaikan semua akhir cerita di tingkat Mudah atau lebih sulit"}},
    {"EndingStatusBelt",
     {"Получить ремня по заднице: {0}", "Get spanked: {0}", "Hintern versohlt bekommen: {0}",
      "Recevoir une fessée : {0}", "Llevarse unos azotes: {0}", "Levar umas palmadas: {0}", "बेल्ट से पिटाई खाओ: {0}",
      "挨一顿皮带：{0}", "お尻ぺんぺんされる: {0}", "엉덩이 맞기: {0}", "Kena sabet ikat pinggang: {0}"}},
    {"EndingStatusGate",
     {"Сбежать через ворота: {0}", "Escape through the gate: {0}", "Durch das große Tor entkommen: {0}",
      "S'échapper par le portail : {0}", "Escapar por el portón: {0}", "Fugir pelo portão: {0}", "बड़े फाटक से भागो: {0}",
      "从大门逃跑：{0}", "門から脱出する: {0}", "대문으로 탈출하기: {0}", "Kabur lewat gerbang: {0}"}},
    {"EndingStatusGateSmall",
     {"Сбежать через калитку: {0}", "Escape through the small gate: {0}", "Durch das Gartentor entkommen: {0}",
      "S'échapper par le portillon : {0}", "Escapar por la cancela: {0}", "Fugir pelo portãozinho: {0}",
      "छोटे फाटक से भागो: {0}", "从小院门逃跑：{0}", "くぐり戸から脱出する: {0}", "쪽문으로 탈출하기: {0}",
      "Kabur lewat pagar kecil: {0}"}},
    {"EndingStatusRoof",
     {"Сбежать через крышу: {0}", "Escape through the roof: {0}", "Über das Dach entkommen: {0}",
      "S'échapper par le toit : {0}", "Escapar por el tejado: {0}", "Fugir pelo telhado: {0}", "छत से भागो: {0}",
      "从屋顶逃跑：{0}", "屋根から脱出する: {0}", "지붕으로 탈출하기: {0}", "Kabur lewat atap: {0}"}},
    {"Completed",
     {"Завершено", "Completed", "Abgeschlossen", "Terminé", "Completado", "Concluído", "पूरा हुआ", "完成", "完了", "완료",
      "Selesai"}},
    {"NotCompleted",
     {"Не завершено", "Not completed", "Nicht abgeschlossen", "Non terminé", "No completado", "Não concluído", "अपूर्ण",
      "未完成", "未完了", "미완료", "Belum selesai"}},
    {"FindNewEscape",
     {"Найти новый способ сбежать: {0}", "Find a new way to escape: {0}", "Einen neuen Fluchtweg finden: {0}",
      "Trouver une nouvelle façon de s'échapper : {0}", "Encontrar una nueva forma de escapar: {0}",
      "Encontrar um novo jeito de fugir: {0}", "भागने का नया रास्ता खोजो: {0}", "找到新的逃跑方法：{0}",
      "新しい脱出方法を見つける: {0}", "새로운 탈출 방법 찾기: {0}", "Temukan cara kabur yang baru: {0}"}},
};

}  // namespace

std::optional<std::string_view> TerminalMessage(std::string_view key, int languageId) {
    const Message* message = std::ranges::find(kMessages, key, &Message::key);
    if (message == std::end(kMessages) || !IsLanguage(languageId)) return std::nullopt;
    return message->wordings[languageId];
}

}  // namespace tiptoe
