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
     {"Завершите все концовки на сложности легко+", "Complete all endings on easy+ difficulty",
      "Beenden Sie alle Enden auf leicht+ Schwierigkeit", "Terminez toutes les fins en difficulté facile+",
      "Completa todos los finales en dificultad fácil+", "Complete todos os finais na dificuldade fácil+",
      "सभी अंत आसान+ कठिनाई स्तर पर पूरा करें", "完成所有简单+难度的结局", "簡単+難易度で全てのエンディングを完了する",
      "모든 엔딩을 쉬운+ 난이도로 완료하십시오", "Selesaikan semua akhir pada kesulitan mudah+"}},
    {"EndingStatusBelt",
     {"Получить ремня по заднице: {0}", "Get spanked: {0}", "Hintern versohlen lassen: {0}",
      "Recevoir une fessée : {0}", "Ser azotado: {0}", "Levar uma surra: {0}", "सज़ा के लिए मारा गया: {0}",
      "被打屁股：{0}", "お尻を叩かれる: {0}", "엉덩이를 맞다: {0}", "Dihukum pantat: {0}"}},
    {"EndingStatusGate",
     {"Сбежать через ворота: {0}", "Escape through the gate: {0}", "Durch das Tor entkommen: {0}",
      "S'échapper par la porte : {0}", "Escapar por la puerta: {0}", "Fugir pelo portão: {0}", "गेट से भागें: {0}",
      "通过大门逃跑：{0}", "ゲートを通って脱出する: {0}", "게이트를 통해 탈출하십시오: {0}",
      "Melarikan diri melalui gerbang: {0}"}},
    {"EndingStatusGateSmall",
     {"Сбежать через калитку: {0}", "Escape through the small gate: {0}", "Durch die kleine Pforte entkommen: {0}",
      "S'échapper par la petite porte : {0}", "Escapar por la puerta pequeña: {0}", "Fugir pelo portão pequeno: {0}",
      "छोटे गेट से भागें: {0}", "通过小门逃跑：{0}", "小さなゲートを通って脱出する: {0}", "작은 문을 통해 탈출하십시오: {0}",
      "Melarikan diri melalui gerbang kecil: {0}"}},
    {"EndingStatusRoof",
     {"Сбежать через крышу: {0}", "Escape through the roof: {0}", "Durch das Dach entkommen: {0}",
      "S'échapper par le toit : {0}", "Escapar por el techo: {0}", "Fugir pelo telhado: {0}", "छत से भागें: {0}",
      "通过屋顶逃跑：{0}", "屋根を通って脱出する: {0}", "지붕을 통해 탈출하십시오: {0}",
      "Melarikan diri melalui atap: {0}"}},
    {"Completed",
     {"Завершено", "Completed", "Abgeschlossen", "Terminé", "Completado", "Concluído", "पूरा हुआ", "完成", "完了", "완료",
      "Selesai"}},
    {"NotCompleted",
     {"Не завершено", "Not completed", "Nicht abgeschlossen", "Non terminé", "No completado", "Não concluído", "अपूर्ण",
      "未完成", "未完了", "미완료", "Belum selesai"}},
    {"FindNewEscape",
     {"Найти новый способ сбежать: {0}", "Find a new way to escape: {0}", "Einen neuen Weg zum Entkommen finden: {0}",
      "Trouver une nouvelle façon de s'échapper : {0}", "Encuentra una nueva forma de escapar: {0}",
      "Encontre uma nova maneira de escapar: {0}", "नए तरीके से भागें: {0}", "找到一种新的逃跑方式：{0}",
      "新しい脱出方法を見つける: {0}", "새로운 탈출 방법을 찾으십시오: {0}",
      "Temukan cara baru untuk melarikan diri: {0}"}},
};

}  // namespace

std::optional<std::string_view> TerminalMessage(std::string_view key, int languageId) {
    const Message* message = std::ranges::find(kMessages, key, &Message::key);
    if (message == std::end(kMessages) || !IsLanguage(languageId)) return std::nullopt;
    return message->wordings[languageId];
}

}  // namespace tiptoe
