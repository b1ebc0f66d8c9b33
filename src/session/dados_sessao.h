#pragma once

#include "core/db/aviso.h"
#include "core/db/versao.h"

#include <QDate>
#include <QString>

namespace arv::db {
class Conexao;
}

namespace arv::sessao {

// What this installation says about itself, from the application settings store
// (QSettings): the company it works for and where the suite's updater lives.
struct Instalacao {
    qint32 cRSS = 1;       // company whose CONFARV_* rows apply
    QString empresa;       // company name (caption, printed headers)
    qint32 codigoEmpresa = 0; // the company's own party code
    QString moedaPadrao;   // name of the company's currency (fin_moeda.MOEDA_ORIGINAL)
    QString atualizador;   // the updater program, a full path
};
Instalacao lerInstalacao();

// Settings keys, shared with whoever writes the store (set-up, tests).
namespace chave {
inline constexpr QLatin1StringView cRSS{"Empresa/cRSS"};
inline constexpr QLatin1StringView empresa{"Empresa/Nome"};
inline constexpr QLatin1StringView codigoEmpresa{"Empresa/CodigoEmpresa"};
inline constexpr QLatin1StringView moedaPadrao{"Empresa/MoedaPadrao"};
inline constexpr QLatin1StringView atualizador{"Atualizador/Caminho"};
} // namespace chave

// ---- Password validity ----------------------------------------------------
enum class Validade { Normal, Aviso, Troca, Bloqueio };
struct DecisaoValidade {
    Validade caso = Validade::Normal;
    qint32 diasRestantes = 0; // in the warning case
};
// Days since the last change against the configured period.
DecisaoValidade decidirValidade(qint32 dias, qint32 prazo);

inline constexpr qint32 SPS_BLOQUEADO = 858;
inline constexpr qint32 SPS_SENHA_ATUALIZADA = 856;

// A live user row in the blocked status.
bool usuarioBloqueado(qint32 cus);
// The user's live row gets the blocked status.
void BLOQUEAR_USUARIO(qint32 cus);
void BLOQUEAR_USUARIO(db::Conexao &c, qint32 cus);
QString mensagemUsuarioBloqueado();

// Records that this workstation was sent to the updater.
void GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD(qint32 cCUARV, qint32 cms, const db::Versao &programa, qint32 cus);
void GRAVAR_ARVENTIS18_MODULO_TORVALIN_AD(db::Conexao &c, qint32 cCUARV, qint32 cms, const db::Versao &programa,
                                          qint32 cus);

// ---- Main window ------------------------------------------------------------
// Counts one opening of the main window on the day.
void ATUALIZAR_ABERTURA(const QDate &dia);
void ATUALIZAR_ABERTURA(db::Conexao &c, const QDate &dia);

// The user's menu flags of sisini_acesso ("S" exactly allows; NULL is not "S").
struct FlagsAcesso {
    bool encontrado = false; // the user has an access row
    bool P_FIN_CCC = false;  // current-account entry
    bool P_FIN_CXA = false;  // cash menu
};
FlagsAcesso lerFlagsAcesso(qint32 cus);

// ---- Password change --------------------------------------------------------
// A live access row of another user already holds the login name.
bool loginDeOutroUsuario(const QString &login, qint32 cus);
// Stores the new login and password on the user's live rows, with the change
// date and the changed-password status, all or nothing. Refused with its message
// when another live user took the login meanwhile, when the user's row is no
// longer live, or when the password has a character its stored form cannot keep.
db::Verificacao GRAVAR_NOVA_SENHA(qint32 cus, const QString &login, const QString &senha, const QDate &dataSessao);
db::Verificacao GRAVAR_NOVA_SENHA(db::Conexao &c, qint32 cus, const QString &login, QString senha,
                                  const QDate &dataSessao);

} // namespace arv::sessao
