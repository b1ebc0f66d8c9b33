/*
 * Drives the sign-in from its own boxes and button and checks where each run ends: main window,
 * password change, RCFI window, refusal or end of run. A test first bends the database, the
 * settings or a copied installation folder, then signs in or builds a window, then reads back the
 * recorded messages, the windows left open and the database rows. Users, computer and clock are
 * seeded once in initTestCase, and cleanup puts shared rows back after each test. Tests that
 * rename tables or move rows cleanup does not cover undo that themselves.
 */
#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/records/usuarios.h"
#include "core/text/datas.h"
#include "services/sis_frmrcfi_log.h"
#include "session/abertura.h"
#include "session/abertura_senha.h"
#include "session/dados_sessao.h"
#include "session/sis_frmatualiza_senha.h"

#include "arquivos_outros_programas.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace arv;
using namespace Qt::StringLiterals;
using Resposta = ui::Mensagens::Resposta;

namespace {

// The workstation writes its times the Spanish way: the clock must show its
// "a. m." (no-break blank and all), not the "AM" of the C locale. Set before
// Qt reads the system locale.
const bool relogioEspanhol = [] {
    // LC_ALL outranks LC_TIME, so the Spanish times would have no effect while it is set. The
    // lambda runs during static initialization, before main, and its result is kept so that the
    // main window test can check that the variable was really set.
    qunsetenv("LC_ALL");
    return qputenv("LC_TIME", "es_ES.UTF-8");
}();

// The service doubles shared by the whole process: recorded messages, opened dialogs and the
// request to end the run. What one test leaves in them is seen by the next, until fecharJanelas
// clears them.
teste::Servicos &svc()
{
    return teste::Servicos::atual();
}

// Opens a connection of its own for each query, apart from those the screens use, so a test reads
// what the database really holds and not what a window remembers.
db::Resultado ler(const QString &conexao, const QString &sql, const db::Parametros &p = {})
{
    db::Conexao c = db::ABRIR_CONEXAO(conexao);
    return c.consultar(sql, p);
}

// The form in which SISINI_ACESSO holds a password. initTestCase stores it, while the tests type
// the clear text.
QString embaralhada(QString clara)
{
    return db::EMBARALHAR_SENHA(clara);
}

// The texts are compared whole, odd spacing and punctuation included, so a change of one blank in
// the program must be repeated here.
const QString kInformeUsuario = QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA ARVENTIS");
const QString kInformeSenha = QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA ARVENTIS");
// Told both for a wrong password and for an unknown user, so the answer does not reveal which of
// the two failed.
const QString kNegado = QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !");
// The computer name inside the text is the one initTestCase puts in ARVENTIS_COMPUTADOR and the
// one written in the open session row of the test.
const QString kSessaoAberta = QStringLiteral(
    "POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> "
    "PC-TESTE >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA "
    "REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE ACONTECEU,SE VOCE JA ESTA LOGADO "
    "EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO ,O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE "
    "USUARIO AO MESMO PC");
const QString kNovaVersao = QStringLiteral(
    "O Sistema Arventis Tem Novidades - Ajustes  e Correçoes  ,Sendo Implantadas ,Existe Nova Versao Do Sistema ,O "
    "Sistema Sera Atualizado,Aguarde Tempo Necessario Para Atualizar ,Detalhe a Atualização e Remota e Depende de "
    "Acesso a Internet ,Se desejar Saber das Mudanças Acesse Painel de AJUDA ,Apos a Atualização ,Acesse Novamente o "
    "SITEMA ARVENTIS , Aguarde a ATUALIZAÇÃO SERA INICIALIZADA!!!!!");
const QString kSemAtualizador = QStringLiteral(
    "O ATUALIZADOR DO SISTEMA ARVENTIS NÃO FOI ENCONTRADO >>  ,INFORME AO SUPERVISOR DO SISTEMA ARVENTIS 18");
// The "-USUARIO-" in the middle is literal text that reaches the screen as it stands; it is not a
// mark to be replaced by the user's name.
const QString kCtrlPc = QStringLiteral(
    "POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , -USUARIO- NÃO ESTA HABILITADO A USAR ESTE PC ,VERIFIQUE A SUA "
    "CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC");

// Takes the days left, not the days gone by: with a period of 30 and a password changed 28 days
// ago the text says 2.
QString aviso(int dias)
{
    return QStringLiteral("FALTA MENOS DE ") + QString::number(dias)
        + QStringLiteral(" DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA AGORA  ?");
}

// The day every validity case counts from. February 2024 has 29 days, so 2024-02-16 lies 13 + 15 =
// 28 days back. Moving this date means recounting the dates in cadeia_data and in the tests of the
// expired password.
const QDate kHoje(2024, 3, 15);

// The tests' installation copied into a folder of its own, where one settings
// file can be damaged; the tests' own folder is back when it goes.
class InstalacaoCopiada {
public:
    // The old folder is read in the initializer, before the variable is redirected below; it
    // serves both as the source of the copy and as the value to restore.
    InstalacaoCopiada() : anterior_(qgetenv("ARVENTIS_HOME"))
    {
        const QDir origem(QFile::decodeName(anterior_));
        // Just the settings files are copied. The schema files are not found through this folder:
        // bancoAnteriorAoPrograma takes them from the source tree.
        for (const QString &nome : origem.entryList({QStringLiteral("*.INI")}, QDir::Files))
            QFile::copy(origem.filePath(nome), dir_.filePath(nome));
        qputenv("ARVENTIS_HOME", QFile::encodeName(dir_.path()));
    }
    // The body runs before the members are destroyed, so the variable already points back to the
    // tests' folder when the temporary one is deleted.
    ~InstalacaoCopiada() { qputenv("ARVENTIS_HOME", anterior_); }
    // With the separators of the platform, as the messages show the folder.
    QString pasta() const { return QDir::toNativeSeparators(dir_.path()); }
    // Const because the object does not change, just the disk: the tests hold the copy as a const
    // local. Earlier content is truncated, so the file ends up with exactly these bytes.
    void gravar(const QString &nome, const QByteArray &conteudo) const
    {
        QFile f(dir_.filePath(nome));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(conteudo);
    }
    void apagar(const QString &nome) const { QFile::remove(dir_.filePath(nome)); }

private:
    QByteArray anterior_;
    QTemporaryDir dir_;
};

// The reasons come without a final period: the join puts one between them and the tail closes the
// last. Reasons A and B give "- A.", "- B." and then the closing advice. The folder is filled into
// the heading alone, so a percent sign inside a reason is left as it is.
QString mensagemConfiguracao(const QString &pasta, const QStringList &motivos)
{
    return u"Os arquivos de configuração do banco de dados da pasta %1 não podem ser usados:\n- "_s.arg(pasta)
        + motivos.join(u".\n- "_s)
        + u".\nCada um tem as linhas \"Servidor\", \"usuario\", \"Senha\" e \"Banco\", gravadas como texto ANSI. "
          "Corrija-os e abra o programa de novo."_s;
}

// A loopback port nothing listens on: one the system just handed out and took back.
int portaFechada()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    // The port stays 0 from the initialization above, which asks the system to choose a free one.
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // getsockname is what tells which port the system chose, and it runs only when the bind
    // worked.
    const bool ok = bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n) == 0;
    // The socket was bound but never put to listen, and now it is gone, so a connection to that
    // port is refused at once instead of waiting for an answer.
    close(fd);
    // The port comes in network byte order. When no port could be had, port 1 stands in for it.
    return ok ? ntohs(a.sin_port) : 1;
}

// Finds the windows of a type among the top-level ones, hidden ones included, so a caller that
// cares must check isVisible itself. The result is a list of its own, which lets fecharJanelas
// delete the windows while walking it.
template <typename T>
QList<T *> janelas()
{
    QList<T *> r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w))
            r << t;
    return r;
}

} // namespace

// The slots share one seeded database and one set of service doubles, so each must start from the
// same state. A new test that changes a row has to be covered by cleanup or put the row back
// itself, before its first check where possible, because a failed check leaves the slot at once.
class tst_AberturaSenha : public QObject {
    Q_OBJECT

private:
    // Holds the user settings of the run. It is a member so that the folder lasts as long as the
    // tests that read and write settings in it.
    QTemporaryDir pastaConfig_;

    // Signs in through the login's own boxes and button.
    std::unique_ptr<sessao::ABERTURA_SENHA> entrar(const QString &usuario, const QString &senha)
    {
        // The login is handed to the caller still alive, because several tests look at it after
        // the sign-in: whether it hid itself, or whether the password box was emptied.
        auto login = std::make_unique<sessao::ABERTURA_SENHA>();
        login->show();
        QTest::keyClicks(login->TXTUSUARIO, usuario);
        QTest::keyClicks(login->TXTSENHA, senha);
        // The click runs the whole chain before it returns, message boxes included, so answers to
        // questions must be queued before entrar is called.
        QTest::mouseClick(login->BtOK, Qt::LeftButton);
        return login;
    }

    // Deletes what a sign-in may have left: main windows, RCFI windows and the dialogs the
    // navigator recorded. Those dialogs are held by guarded pointers, so one already destroyed
    // gives null and the delete does nothing. The doubles are cleared last, since their list of
    // dialogs is needed until then.
    void fecharJanelas()
    {
        for (auto *j : janelas<sessao::ABERTURA>())
            delete j;
        for (auto *j : janelas<servicos::SIS_FRMRCFI_LOG>())
            delete j;
        for (const QPointer<QDialog> &d : svc().navegador.abertas())
            delete d.data();
        svc().limpar();
    }

    // Names where the run stopped, judged by what is open now. The order matters: an open window
    // is reported before the end of the run, and a refusal is what remains when no window was
    // opened and the run did not end. Windows of an earlier sign-in would give a false answer,
    // which is why cleanup closes them.
    QString resultado()
    {
        if (!janelas<sessao::ABERTURA>().isEmpty())
            return QStringLiteral("PRINCIPAL");
        if (!janelas<servicos::SIS_FRMRCFI_LOG>().isEmpty())
            return QStringLiteral("RCFI");
        if (qobject_cast<sessao::SIS_FRMATUALIZA_SENHA *>(svc().navegador.ultima()))
            return QStringLiteral("SENHA");
        if (svc().encerramento.encerrada())
            return QStringLiteral("FIM");
        return QStringLiteral("RECUSA");
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The organization name and the path must be set before the first QSettings below is
        // built; otherwise it would read and write the real settings of whoever runs the tests.
        QCoreApplication::setOrganizationName(QStringLiteral("ARVENTIS"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pastaConfig_.path());
        QSettings s;
        s.setValue(sessao::chave::empresa, QStringLiteral("EMPRESA TESTE LTDA"));
        // The same number as in the CONFARV_SEGURANCA rows the tests insert, and the one the
        // session is expected to carry.
        s.setValue(sessao::chave::cRSS, 1);
        qputenv("ARVENTIS_COMPUTADOR", "PC-TESTE");
        // The clock is fixed for the whole process, so the dates and times in logs and labels can
        // be compared exactly. contadorDeVisitasDoDia changes it and sets this same moment again.
        db::definirRelogio([] { return QDateTime(kHoje, QTime(10, 20, 30)); });
        // Three users, each for one outcome: MARIA (7) may enter, JOAO (8) has 'N' in P_FIN and is
        // refused the module, BIA (9) carries status 858 and is blocked. Computer 5 is PC-TESTE,
        // and only user 7 has a permission row for it. The scrambled passwords are joined into the
        // SQL between quotes, so their scrambled form must hold no quote.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SPS, SIT_REG) VALUES "
                           "(7, 'MARIA SILVA', 3, 70, NULL, 'E'), (8, 'JOAO COSTA', 3, 80, NULL, 'E'), "
                           "(9, 'BIA BLOQUEADA', 3, 90, 858, 'E');"
                           "INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, DT_ATUA, P_FIN, P_FIN_CCC, "
                           "P_FIN_CXA, SIT_REG) VALUES ('MARIA', '")
                + embaralhada(QStringLiteral("segredo9"))
                + QStringLiteral("', 7, 3, NULL, 'S', 'N', 'S', 'E'), ('JOAO', '") + embaralhada(QStringLiteral("abc123"))
                + QStringLiteral("', 8, 2, NULL, 'N', NULL, NULL, 'E'), ('BIA', '") + embaralhada(QStringLiteral("abc123"))
                + QStringLiteral("', 9, 2, NULL, 'S', NULL, NULL, 'E');"
                                 "INSERT INTO ARVENTIS_COMPUTADOR (cCUARV, COMPUTADOR, IDtCUARV, SIT_REG) VALUES "
                                 "(5, 'PC-TESTE', 1, 'E');"
                                 "INSERT INTO ARVENTIS_COMPUTADOR_PERMISSAO_USUARIO (cCUARV, CUS, SIT_REG) VALUES "
                                 "(5, 7, 'E');"));
    }

    // Runs after each test and after each data row, also when the row failed, so the next one
    // starts from the seeded state.
    void cleanup()
    {
        fecharJanelas();
        auto &b = teste::BancoTeste::atual();
        // The sessions and the visit counter are emptied: an open session left for user 7 would
        // send the next sign-in to the RCFI window.
        b.limpar(QStringLiteral("arventis_log"), {QStringLiteral("ARVENTIS_LOG"), QStringLiteral("ARVENTIS_USER_INFO")});
        // Without a row here neither the computer control nor the password validity is in force,
        // which is the state most tests start from.
        b.limpar(QStringLiteral("confarv"), {QStringLiteral("CONFARV_SEGURANCA")});
        b.limpar(QStringLiteral("arventis_doc"), {QStringLiteral("arventis18_modulo_torvalin_ad")});
        // 18.8.36 is the version the program takes itself for. With the registry equal to it, the
        // sign-in passes this step without a message.
        b.executarScript(QStringLiteral("arventis_doc"),
                         QStringLiteral("UPDATE arventis18_modulo_torvalin SET MAIOR = 18, MENOR = 8, REV = '36' "
                                        "WHERE CMS = 3"));
        // A null DT_ATUA counts as changed today. JOAO gets his 'N' back because one case lets him
        // through the module step, while the others keep their P_FIN. User 9 is left out of the
        // second update since his block belongs to the seed.
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = NULL, P_FIN = IF(CUS = 8, 'N', P_FIN);"
                                        "UPDATE SIS_SRS_USUARIO SET SPS = NULL WHERE CUS <> 9"));
        // Without this the updater set by atualizadorRecebeAVez would still be found, and the
        // cases that expect it missing would fail.
        QSettings().remove(sessao::chave::atualizador);
    }

    // Each step of the chain, in its order: what the user is told and where the run goes.
    void cadeia_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("preparo"); // (key, SQL) pairs: "confarv|..." or "arventis_doc|..."
        QTest::addColumn<QList<Resposta>>("respostas");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("destino");

        // An empty preparation yields no step when cadeia splits it, so the row runs on the seeded
        // state.
        const QString semPreparo;
        const QList<Resposta> nenhuma;
        // Turns the validity on with the given period, the computer control off, and dates MARIA's
        // password. The date is passed as SQL, quotes included, so that NULL can be passed as
        // well.
        auto validade = [](int prazo, const QString &dtAtua) {
            return QStringLiteral("confarv|INSERT INTO CONFARV_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS) VALUES "
                                  "(1, 'N', 'S', %1)"
                                  "#arventis|UPDATE SISINI_ACESSO SET DT_ATUA = %2 WHERE CUS = 7")
                .arg(prazo)
                .arg(dtAtua);
        };
        // Sets the version the registry holds for module 3, which the sign-in compares with the
        // program's own 18.8.36.
        auto versao = [](const QString &m, const QString &n, const QString &r) {
            return QStringLiteral("arventis_doc|UPDATE arventis18_modulo_torvalin SET MAIOR = %1, MENOR = %2, "
                                  "REV = '%3' WHERE CMS = 3")
                .arg(m, n, r);
        };

        QTest::newRow("usuario vazio") << QString() << QStringLiteral("x") << semPreparo << nenhuma
                                       << QStringList{kInformeUsuario} << QStringLiteral("RECUSA");
        QTest::newRow("senha vazia") << QStringLiteral("MARIA") << QString() << semPreparo << nenhuma
                                     << QStringList{kInformeSenha} << QStringLiteral("RECUSA");
        QTest::newRow("senha errada") << QStringLiteral("MARIA") << QStringLiteral("errada") << semPreparo << nenhuma
                                      << QStringList{kNegado} << QStringLiteral("RECUSA");
        QTest::newRow("usuario desconhecido") << QStringLiteral("NINGUEM") << QStringLiteral("x") << semPreparo
                                              << nenhuma << QStringList{kNegado} << QStringLiteral("RECUSA");
        // The password is right here; the refusal comes from the 'N' in P_FIN. The 3 is the
        // module's number, the same as the CMS of the session rows.
        QTest::newRow("sem o modulo financeiro") << QStringLiteral("JOAO") << QStringLiteral("abc123") << semPreparo
                                                 << nenhuma << QStringList{db::mensagemModuloNegado(3)}
                                                 << QStringLiteral("RECUSA");
        // BIA has the module and the right password, so the block is the one thing left that can
        // refuse.
        QTest::newRow("usuario bloqueado") << QStringLiteral("BIA") << QStringLiteral("abc123") << semPreparo << nenhuma
                                           << QStringList{sessao::mensagemUsuarioBloqueado()}
                                           << QStringLiteral("RECUSA");
        // JOAO is first given the module; otherwise he would be refused there and never reach the
        // computer control, which then finds no permission of his for PC-TESTE.
        QTest::newRow("computador de outro usuario")
            << QStringLiteral("JOAO") << QStringLiteral("abc123")
            << QStringLiteral("arventis|UPDATE SISINI_ACESSO SET P_FIN = 'S' WHERE CUS = 8"
                              "#confarv|INSERT INTO CONFARV_SEGURANCA (cRSS, CTRL_PC) VALUES (1, 'S')")
            << nenhuma << QStringList{kCtrlPc} << QStringLiteral("RECUSA");
        // The same control lets MARIA in, because the seed has a row joining computer 5 to user 7.
        QTest::newRow("computador do usuario")
            << QStringLiteral("MARIA") << QStringLiteral("segredo9")
            << QStringLiteral("confarv|INSERT INTO CONFARV_SEGURANCA (cRSS, CTRL_PC) VALUES (1, 'S')") << nenhuma
            << QStringList() << QStringLiteral("PRINCIPAL");
        // Blanks typed around the password do not make it wrong.
        QTest::newRow("senha com brancos") << QStringLiteral("MARIA") << QStringLiteral("  segredo9 ") << semPreparo
                                           << nenhuma << QStringList() << QStringLiteral("PRINCIPAL");
        // 18.9.0 against 18.8.36: the minor number decides before the revision, although 0 is less
        // than 36. No updater is set, so a second message follows and the run ends.
        QTest::newRow("versao nova no registro") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                                 << versao(u"18"_s, u"9"_s, u"0"_s) << nenhuma
                                                 << QStringList{kNovaVersao, kSemAtualizador} << QStringLiteral("FIM");
        // 17.9.99 is lower than 18.8.36, yet the update is still asked for: a different major
        // number is enough, whichever way it differs.
        QTest::newRow("registro de outra versao maior")
            << QStringLiteral("MARIA") << QStringLiteral("segredo9") << versao(u"17"_s, u"9"_s, u"99"_s) << nenhuma
            << QStringList{kNovaVersao, kSemAtualizador} << QStringLiteral("FIM");
        // Same major and minor with 35 against 36: the program is ahead, so the registry is
        // brought up to 18.8.36, the user is told, and the sign-in goes on.
        QTest::newRow("programa mais novo que o registro")
            << QStringLiteral("MARIA") << QStringLiteral("segredo9") << versao(u"18"_s, u"8"_s, u"35"_s) << nenhuma
            << QStringList{QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - ARVENTIS18 Versão "
                                          "Anterior >> 18.8.35 Nova Versao 18.8.36")}
            << QStringLiteral("PRINCIPAL");
        // The session left open is from the day before and on this very computer, and still it
        // blocks the entry: the user is sent to fill in the RCFI.
        QTest::newRow("sessao aberta neste computador")
            << QStringLiteral("MARIA") << QStringLiteral("segredo9")
            << QStringLiteral("arventis_log|INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, "
                              "HR_ABRE, SIT_REG) VALUES (7, 3, 'PC-TESTE', 'ARVENTIS', '2024-03-14', '08:00:00', 'E')")
            << nenhuma << QStringList{kSessaoAberta} << QStringLiteral("RCFI");

        // Password validity with a period of 30 days.
        QTest::newRow("27 dias: entra") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                        << validade(30, u"'2024-02-17'"_s) << nenhuma << QStringList()
                                        << QStringLiteral("PRINCIPAL");
        // The warning starts with two days left: 30 - 28 = 2. The case above, with 30 - 27 = 3,
        // enters without a word. Answering No still lets the user in.
        QTest::newRow("28 dias: aviso, nao troca")
            << QStringLiteral("MARIA") << QStringLiteral("segredo9") << validade(30, u"'2024-02-16'"_s)
            << QList<Resposta>{Resposta::Nao} << QStringList{aviso(2)} << QStringLiteral("PRINCIPAL");
        // 30 - 29 = 1 day left, and the answer Yes leads to the password change instead of the
        // main window.
        QTest::newRow("29 dias: aviso, troca") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                               << validade(30, u"'2024-02-15'"_s) << QList<Resposta>{Resposta::Sim}
                                               << QStringList{aviso(1)} << QStringLiteral("SENHA");
        // On the last day, 30 - 30 = 0, there is no question to answer: the change opens straight
        // away.
        QTest::newRow("30 dias: troca obrigatoria") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                                    << validade(30, u"'2024-02-14'"_s) << nenhuma << QStringList()
                                                    << QStringLiteral("SENHA");
        // One day past the period the change is no longer offered; the user is blocked and told
        // so.
        QTest::newRow("31 dias: bloqueado") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                            << validade(30, u"'2024-02-13'"_s) << nenhuma
                                            << QStringList{sessao::mensagemUsuarioBloqueado()}
                                            << QStringLiteral("RECUSA");
        // A password with no date counts as 0 days old, so 30 days are left and nothing is said.
        QTest::newRow("nunca trocada conta hoje") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                                  << validade(30, u"NULL"_s) << nenhuma << QStringList()
                                                  << QStringLiteral("PRINCIPAL");
        // 17 days ahead of the fixed today gives an age of -17, which is far from the end of the
        // period and neither warns nor blocks.
        QTest::newRow("troca no futuro") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                         << validade(30, u"'2024-04-01'"_s) << nenhuma << QStringList()
                                         << QStringLiteral("PRINCIPAL");
        // With a period of 0 even a password changed today is on its last day, 0 - 0 = 0, so the
        // change is demanded again.
        QTest::newRow("prazo 0, trocada hoje") << QStringLiteral("MARIA") << QStringLiteral("segredo9")
                                               << validade(0, u"'2024-03-15'"_s) << nenhuma << QStringList()
                                               << QStringLiteral("SENHA");
        // With a period of 2 the warning comes on the very day of the change, since 2 - 0 = 2 days
        // are left.
        QTest::newRow("prazo 2, dia da troca: aviso")
            << QStringLiteral("MARIA") << QStringLiteral("segredo9") << validade(2, u"'2024-03-15'"_s)
            << QList<Resposta>{Resposta::Nao} << QStringList{aviso(2)} << QStringLiteral("PRINCIPAL");
    }

    void cadeia()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, preparo);
        QFETCH(QList<Resposta>, respostas);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, destino);

        // Steps are separated by '#' and the database key ends at the first '|', so the SQL may
        // hold a '|' but not a '#'. For "confarv|INSERT ...#arventis|UPDATE ..." the insert runs
        // on confarv and then the update on arventis.
        for (const QString &passo : preparo.split(u'#', Qt::SkipEmptyParts)) {
            const qsizetype bar = passo.indexOf(u'|');
            teste::BancoTeste::atual().executarScript(passo.left(bar), passo.mid(bar + 1));
        }
        // Queued before the sign-in, because the questions are asked while the button's click is
        // still being handled.
        for (Resposta r : respostas)
            svc().mensagens.responder(r);

        auto login = entrar(usuario, senha);

        // The whole list is compared, so a message too many, or two in another order, fails as
        // well as a wrong text.
        QCOMPARE(svc().mensagens.textos(), mensagens);
        // The validity warning asks Yes or No under its own title, with no icon.
        for (const teste::MensagemVista &v : svc().mensagens.vistas())
            if (v.texto.startsWith(u"FALTA MENOS DE ")) {
                QCOMPARE(v.titulo, QStringLiteral("ATENÇÃO !"));
                QCOMPARE(v.icone, ui::Mensagens::Icone::Nenhum);
                QCOMPARE(v.botoes, ui::Mensagens::Botoes::SimNao);
            }
        QCOMPARE(resultado(), destino);
        // The login hands over by hiding; a refusal leaves it for another try.
        QCOMPARE(login->isVisible(), destino == u"RECUSA" || destino == u"FIM");
        // A refused or ended run must leave no open session for user 7. The RCFI outcome is not
        // checked, since its case starts with an open session of its own.
        if (destino == u"RECUSA" || destino == u"FIM")
            QVERIFY(ler(QStringLiteral("ARVENTIS_LOG"), QStringLiteral("SELECT NR_LOG FROM ARVENTIS_LOG WHERE CUS = 7 "
                                                                       "AND SIT_REG = 'E'"))
                        .vazio());
        // A denied entry empties the password box, so the next try does not add to the rejected
        // text.
        if (!mensagens.isEmpty() && mensagens.first() == kNegado)
            QVERIFY(login->TXTSENHA->text().isEmpty());
    }

    void bloqueioGravaStatusDoUsuarioVivo()
    {
        // Calls the block directly, without a sign-in, to show what it writes: status 858 in the
        // user's row, the same value BIA carries from the seed.
        sessao::BLOQUEAR_USUARIO(7);
        const db::Resultado r = ler(QStringLiteral("ARVENTIS"),
                                    QStringLiteral("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = 7"));
        QCOMPARE(r.primeira().texto(u"SPS"), QStringLiteral("858"));
        QVERIFY(sessao::usuarioBloqueado(7));
        // The blocked user is now refused before any other step.
        auto login = entrar(QStringLiteral("MARIA"), QStringLiteral("segredo9"));
        QCOMPARE(svc().mensagens.textos(), QStringList{sessao::mensagemUsuarioBloqueado()});
        QCOMPARE(resultado(), QStringLiteral("RECUSA"));
    }

    // Past the period the live user row is blocked, and the next try, even with
    // the validity switched off, meets the block again.
    void senhaVencidaBloqueiaOUsuario()
    {
        // The password dates from 31 days before the fixed today and the period is 30, so the
        // first sign-in finds it one day past the end.
        auto &b = teste::BancoTeste::atual();
        b.executarScript(QStringLiteral("confarv"),
                         QStringLiteral("INSERT INTO CONFARV_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS) VALUES "
                                        "(1, 'N', 'S', 30)"));
        b.executarScript(QStringLiteral("arventis"),
                         QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = '2024-02-13' WHERE CUS = 7"));
        auto primeira = entrar(QStringLiteral("MARIA"), QStringLiteral("segredo9"));
        QCOMPARE(ler(QStringLiteral("ARVENTIS"), QStringLiteral("SELECT SPS FROM SIS_SRS_USUARIO WHERE CUS = 7"))
                     .primeira()
                     .texto(u"SPS"),
                 QStringLiteral("858"));

        b.limpar(QStringLiteral("confarv"), {QStringLiteral("CONFARV_SEGURANCA")});
        // Both sign-ins give the same blocked message. Without clearing the doubles here the list
        // below would hold it twice.
        svc().limpar();
        // The first login is still alive at this point, held by its own pointer, so the second try
        // comes from a new one and owes nothing to the state of the first.
        auto segunda = entrar(QStringLiteral("MARIA"), QStringLiteral("segredo9"));
        QCOMPARE(svc().mensagens.textos(), QStringList{sessao::mensagemUsuarioBloqueado()});
        QCOMPARE(resultado(), QStringLiteral("RECUSA"));
    }

    // The screens after the login get the user and the context from it.
    void sessaoAbertaEntregaOUsuarioAoRcfi()
    {
        // An open session of user 7 on this computer makes the sign-in hand over to the RCFI
        // window, which must then know the user and the module without asking.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis_log"),
            QStringLiteral("INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                           "VALUES (7, 3, 'PC-TESTE', 'ARVENTIS', '2024-03-14', '08:00:00', 'E')"));
        auto login = entrar(QStringLiteral("MARIA"), QStringLiteral("segredo9"));
        const QList<servicos::SIS_FRMRCFI_LOG *> rcfi = janelas<servicos::SIS_FRMRCFI_LOG>();
        QCOMPARE(rcfi.size(), 1);
        QVERIFY(rcfi.first()->isVisible());
        QCOMPARE(rcfi.first()->LBLCUS, QStringLiteral("7"));
        QCOMPARE(rcfi.first()->LBLCMS, QStringLiteral("3"));
        QCOMPARE(rcfi.first()->CMBDOC_AST->count(), 1);
    }

    void trocaObrigatoriaLevaOContexto()
    {
        // 2024-02-14 is exactly 30 days back, the day the change is forced without a question.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("confarv"),
            QStringLiteral("INSERT INTO CONFARV_SEGURANCA (cRSS, CTRL_PC, CTRL_VS, PRZ_VS) VALUES (1, 'N', 'S', 30)"));
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"), QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = '2024-02-14' WHERE CUS = 7"));
        auto login = entrar(QStringLiteral("MARIA"), QStringLiteral("segredo9"));
        auto *troca = qobject_cast<sessao::SIS_FRMATUALIZA_SENHA *>(svc().navegador.ultima());
        // The cast gives null when another dialog, or none, was opened last; the test stops here
        // instead of reading through a null pointer.
        QVERIFY(troca);
        QCOMPARE(troca->LBLOUTROFORM, QStringLiteral("ATUALIZAR SENHA"));
        QVERIFY(troca->FRASENHATUAL->isVisible());
    }

    void atualizadorRecebeAVez()
    {
        // 18.8.37 is one revision ahead of the program's 18.8.36, enough to ask for the update.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis_doc"),
            QStringLiteral("UPDATE arventis18_modulo_torvalin SET MAIOR = 18, MENOR = 8, REV = '37' WHERE CMS = 3"));
        // A program that exists and ends at once, so the updater can be started without changing
        // anything on the machine.
        QSettings().setValue(sessao::chave::atualizador, QStringLiteral("/bin/true"));

        auto login = entrar(QStringLiteral("MARIA"), QStringLiteral("segredo9"));

        // Just the first of the two messages: the one about the missing updater must not come when
        // there is one.
        QCOMPARE(svc().mensagens.textos(), QStringList{kNovaVersao});
        QVERIFY(svc().encerramento.encerrada());
        // The handover is recorded before the run ends: user 7, computer 5, module 3, and the date
        // and time of the fixed clock.
        const db::Resultado r = ler(QStringLiteral("ARVENTIS_DOC"),
                                    QStringLiteral("SELECT cCUARV, CMS, MAIOR, MENOR, REV, CF_EM, DT_EM, HR_EM, SPS, "
                                                   "SIT_REG FROM arventis18_modulo_torvalin_ad"));
        QCOMPARE(r.linhas(), 1);
        const db::Linha &l = r.primeira();
        QCOMPARE((QStringList{l.texto(u"cCUARV"), l.texto(u"CMS"), l.texto(u"MAIOR"), l.texto(u"MENOR"),
                              l.texto(u"REV"), l.texto(u"CF_EM"), l.texto(u"DT_EM"), l.texto(u"HR_EM"),
                              l.texto(u"SPS"), l.texto(u"SIT_REG")}),
                 (QStringList{u"5"_s, u"3"_s, u"18"_s, u"8"_s, u"35"_s, u"7"_s, u"2024-03-15"_s, u"10:20:30"_s,
                              u"896"_s, u"E"_s}));
        // No session exists yet on the update road.
        QVERIFY(ler(QStringLiteral("ARVENTIS_LOG"), QStringLiteral("SELECT NR_LOG FROM ARVENTIS_LOG")).vazio());
    }

    // A settings file that cannot be used is told before the sign-in reads
    // anything, once, naming the file and what it lacks; the run then ends, with
    // no wait for a server no file named and no system error box.
    void arquivoDeConfiguracaoDanificado_data()
    {
        QTest::addColumn<QStringList>("arquivos");    // written as given; "-" removes the file
        QTest::addColumn<QList<QByteArray>>("conteudos");
        QTest::addColumn<QStringList>("motivos");
        // A usable file with no "Senha" line: the cases built on it are not told that the password
        // is missing, just what each one breaks.
        const QByteArray completo = "Servidor = 127.0.0.1\r\nusuario=arventis\r\nBanco = arvt_x\r\n";
        QTest::newRow("vazio") << QStringList{u"ARVENTIS18.INI"_s} << QList<QByteArray>{QByteArray()}
                               << QStringList{u"ARVENTIS18.INI está vazio: não tem \"Servidor\", \"usuario\" nem "
                                              "\"Banco\""_s};
        // The encoding is told in place of the missing lines, though none of them can be read as
        // ANSI text: it is the one thing the user has to correct.
        QTest::newRow("UTF-16 do Bloco de Notas")
            << QStringList{u"ARVENTIS18.INI"_s} << QList<QByteArray>{teste::emUtf16ComBom(completo)}
            << QStringList{u"ARVENTIS18.INI está gravado em UTF-16, e os arquivos de configuração são lidos como "
                           "texto ANSI: grave-o de novo como ANSI"_s};
        QTest::newRow("sem o banco") << QStringList{u"ARVENTIS18.INI"_s}
                                     << QList<QByteArray>{"Servidor = 127.0.0.1\r\nusuario=arventis\r\n"}
                                     << QStringList{u"ARVENTIS18.INI não tem \"Banco\" (a linha falta ou está vazia)"_s};
        // The file breaks off in the middle of "usuario". The piece "usu" does not count as that
        // line, so two names are missing and the message takes its plural form.
        QTest::newRow("o do log cortado")
            << QStringList{u"ARVENTIS18_LOG.INI"_s} << QList<QByteArray>{"Servidor = 127.0.0.1\r\nusu"}
            << QStringList{u"ARVENTIS18_LOG.INI não tem \"usuario\" nem \"Banco\" (as linhas faltam ou estão "
                           "vazias)"_s};
        // The other lines are complete, so the port is the only thing to tell, with the bad value
        // quoted as it was written.
        QTest::newRow("porta invalida") << QStringList{u"ARVENTIS18.INI"_s}
                                        << QList<QByteArray>{completo + "Porta = 33a9\r\n"}
                                        << QStringList{u"Porta inválida em ARVENTIS18.INI: \"33a9\" (deve ser um número "
                                                       "de 1 a 65535)"_s};
        // Two damaged files give one message with two reasons. The folder in the second is left as
        // a mark, because the copied installation gets its path only when the test runs.
        QTest::newRow("dois arquivos, uma mensagem")
            << QStringList{u"ARVENTIS18_DOC.INI"_s, u"ARVENTIS18_CEP.INI"_s}
            << QList<QByteArray>{teste::emUtf8ComBom(completo), "-"}
            << QStringList{u"ARVENTIS18_DOC.INI está gravado em UTF-8 com BOM, e os arquivos de configuração são "
                           "lidos como texto ANSI: grave-o de novo como ANSI"_s,
                           u"ARVENTIS18_CEP.INI não foi encontrado na pasta de instalação (%PASTA%)"_s};
    }
    void arquivoDeConfiguracaoDanificado()
    {
        QFETCH(QStringList, arquivos);
        QFETCH(QList<QByteArray>, conteudos);
        QFETCH(QStringList, motivos);
        // Made before the login, which reads the folder in its constructor, and destroyed after
        // it.
        const InstalacaoCopiada inst;
        // The two lists run in parallel: the content at a position belongs to the file at the same
        // position.
        for (qsizetype i = 0; i < arquivos.size(); ++i) {
            if (conteudos[i] == "-")
                inst.apagar(arquivos[i]);
            else
                inst.gravar(arquivos[i], conteudos[i]);
        }
        for (QString &m : motivos)
            m.replace(u"%PASTA%"_s, inst.pasta());

        // Building the login is enough. The check is made in its constructor, so the window is
        // neither shown nor clicked.
        sessao::ABERTURA_SENHA login;

        QCOMPARE(svc().mensagens.textos(), QStringList{mensagemConfiguracao(inst.pasta(), motivos)});
        QCOMPARE(svc().mensagens.vistas().front().icone, ui::Mensagens::Icone::Critico);
        QVERIFY(svc().encerramento.encerrada());
        QCOMPARE(svc().encerramento.codigo(), 1);
        // Stopped before the sign-in's first statement.
        QVERIFY(login.LBLCOMPUTADOR.isEmpty());
    }

    // A connection the server refuses is told before the sign-in reads anything,
    // in the sign-in's words for a connection not opened, with the settings file,
    // its user and the server's words; refusals of the server are told for every
    // file, and the run ends with no system error box. A server not listening is
    // told the same way.
    void conexaoRecusadaAntesDeLer_data()
    {
        QTest::addColumn<QStringList>("linhas"); // file|key|new line: the key's line replaced
        QTest::addColumn<QStringList>("motivos"); // file|the driver's words begin so
        QTest::newRow("senha recusada") << QStringList{u"ARVENTIS18.INI|Senha|Senha = abcdefgh"_s}
                                        << QStringList{u"ARVENTIS18.INI|Access denied for user '%USUARIO%'@"_s};
        // Each file fails for a reason of its own, and both must be told, so the first refusal may
        // not stop the check of the rest.
        QTest::newRow("senha e banco recusados, dois arquivos")
            << QStringList{u"ARVENTIS18_DOC.INI|Senha|Senha = abcdefgh"_s,
                           u"ARVENTIS18_LOG.INI|Banco|Banco = arvt_nao_existe"_s}
            << QStringList{u"ARVENTIS18_DOC.INI|Access denied for user '%USUARIO%'@"_s,
                           u"ARVENTIS18_LOG.INI|Unknown database 'arvt_nao_existe'"_s};
        // The port is a mark here, since a free one is known only when the test asks the system
        // for it.
        QTest::newRow("servidor que nao escuta")
            << QStringList{u"ARVENTIS18.INI|Porta|Porta = %PORTA_FECHADA%"_s}
            << QStringList{u"ARVENTIS18.INI|Can't connect to server on '127.0.0.1'"_s};
    }
    void conexaoRecusadaAntesDeLer()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, motivos);
        const InstalacaoCopiada inst;
        // The user of the tests' installation, read from the copy instead of written here. The
        // expected lines use it for each file, so the settings files must share one user.
        const QString usuario = db::lerConfiguracao(qEnvironmentVariable("ARVENTIS_HOME") + u"/ARVENTIS18.INI"_s)
                                    .value_or(db::EstadoIni{})
                                    .usuario;
        for (const QString &l : linhas) {
            const QStringList partes = l.split(u'|');
            const QString caminho = qEnvironmentVariable("ARVENTIS_HOME") + u'/' + partes[0];
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray novo;
            bool trocada = false;
            // Splitting at the line feed leaves the carriage return on each line, so putting the
            // feed back below keeps the file's own line ends. The empty piece after the last feed
            // is dropped.
            for (const QByteArray &linha : f.readAll().split('\n')) {
                if (linha.isEmpty())
                    continue;
                // Matched by how the line begins, with case, so the key in the data row must be
                // spelled as in the file.
                if (linha.startsWith(partes[1].toLatin1())) {
                    trocada = true;
                    continue;
                }
                novo += linha + '\n';
            }
            f.close();
            QString troca = partes[2];
            // A loopback port nothing listens on: the one a socket just gave back.
            troca.replace(u"%PORTA_FECHADA%"_s, QString::number(portaFechada()));
            // Shows that the key was in the file and was taken out; a misspelled key would
            // otherwise just add a line and leave the old one in force.
            QVERIFY2(trocada, qPrintable(l));
            // The new line goes to the end of the file, not to its old place, so these cases count
            // on the order of the lines having no meaning.
            inst.gravar(partes[0], novo + troca.toLatin1() + "\r\n");
        }

        sessao::ABERTURA_SENHA login;

        QCOMPARE(svc().mensagens.vistas().size(), size_t(1));
        const QString texto = svc().mensagens.vistas().front().texto;
        const QStringList recebidas = texto.split(u'\n');
        const QStringList inicio{u"A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO "
                                 "SISTEMA ARVENTIS 18"_s,
                                 u"Arquivos de configuração da pasta %1:"_s.arg(inst.pasta())};
        QCOMPARE(recebidas.mid(0, 2), inicio);
        // Two heading lines and then one for each refused file: the files whose connection worked
        // are not mentioned.
        QCOMPARE(recebidas.size(), 2 + motivos.size());
        // The rest of each line is left out of the comparison, because what follows the '@' or the
        // server address depends on the machine and the driver.
        for (qsizetype i = 0; i < motivos.size(); ++i) {
            const QStringList m = motivos[i].split(u'|');
            // The replacement works on a copy, since the list of parts is const and replace
            // changes the text in place.
            const QString esperado = u"- %1, usuario \"%2\": %3"_s.arg(m[0], usuario, QString(m[1]).replace(u"%USUARIO%"_s, usuario));
            QVERIFY2(recebidas[2 + i].startsWith(esperado), qPrintable(recebidas[2 + i] + u" / "_s + esperado));
        }
        QCOMPARE(svc().mensagens.vistas().front().icone, ui::Mensagens::Icone::Critico);
        QVERIFY(svc().encerramento.encerrada());
        QCOMPARE(svc().encerramento.codigo(), 1);
        // Stopped before the sign-in's first statement.
        QVERIFY(login.LBLCOMPUTADOR.isEmpty());
    }

    // A database behind the program (a schema file of this version not applied
    // to it) is told before any screen opens, with the way to bring it up; one
    // that no upgrade ever reached likewise. One ahead of the program (upgraded
    // by a newer version) is left to the version registry: the sign-in goes on.
    void bancoAnteriorAoPrograma_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("preparo"); // run on that database; the record is put back after
        QTest::addColumn<QString>("linha");   // the message's line for it; empty: no message
        // Copies the upgrade record with its rows, so that a case can change the original and the
        // guard in the test can put it back.
        const QString copia = u"CREATE TABLE arv_migracao_copia LIKE ARV_MIGRACAO; "
                              "INSERT INTO arv_migracao_copia SELECT * FROM ARV_MIGRACAO; "_s;
        QTest::newRow("um arquivo de esquema nao aplicado")
            << u"arventis"_s
            << copia + u"DELETE FROM ARV_MIGRACAO WHERE CHAVE = 'arventis' AND PARTE = 'schema' AND "
                       "ARQUIVO = '7950_gravacao.sql'"_s
            << u"- %BANCO% (ARVENTIS18.INI): 1 arquivo de esquema desta versão não foi aplicado (7950_gravacao.sql)."_s;
        // Here the record is renamed instead of copied, which leaves the database without one, as
        // if no upgrade had ever run. The same copy name is used, so the same guard restores it.
        QTest::newRow("nenhuma atualizacao")
            << u"confarv"_s << u"RENAME TABLE ARV_MIGRACAO TO arv_migracao_copia"_s
            << u"- %BANCO% (ARVENTIS18_CONFARV.INI): %TODOS%"_s;
        // A file the program does not know, recorded as applied. The empty line in this row means
        // that no message is expected.
        QTest::newRow("banco de uma versao mais nova")
            << u"arventis_doc"_s
            << copia + u"INSERT INTO ARV_MIGRACAO (CHAVE, PARTE, ARQUIVO, SOMA, DT_APLICACAO) VALUES "
                       "('arventis_doc', 'schema', '9999_de_outra_versao.sql', REPEAT('0', 64), NOW())"_s
            << QString();
    }
    void bancoAnteriorAoPrograma()
    {
        QFETCH(QString, chave);
        QFETCH(QString, preparo);
        QFETCH(QString, linha);
        auto &b = teste::BancoTeste::atual();
        b.executarScript(chave, preparo);
        // Restores the record however the test is left, including by a failed check. The drop
        // needs IF EXISTS because one case leaves no ARV_MIGRACAO behind.
        const auto volta = qScopeGuard([&] {
            b.executarScript(chave, u"DROP TABLE IF EXISTS ARV_MIGRACAO; "
                                    "RENAME TABLE arv_migracao_copia TO ARV_MIGRACAO"_s);
        });
        // Every schema file of the key, as db/ has them.
        QStringList todos = QDir(teste::pastaFontes() + u"/db/schema/"_s + chave)
                                .entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        // The message names the first five files in name order and counts the rest: 12 files would
        // give five names and "mais 7". The key tested this way must therefore have more than five
        // files.
        const QString listaTodos = u"%1 arquivos de esquema desta versão não foram aplicados (%2, e mais %3)."_s.arg(
            QString::number(todos.size()), todos.mid(0, 5).join(u", "_s), QString::number(todos.size() - 5));
        linha.replace(u"%BANCO%"_s, b.nomeBanco(chave)).replace(u"%TODOS%"_s, listaTodos);

        sessao::ABERTURA_SENHA login;

        // The case of the newer database: the login has gone on to read the computer's name, which
        // the stopped runs leave empty.
        if (linha.isEmpty()) {
            QCOMPARE(svc().mensagens.textos(), QStringList());
            QVERIFY(!svc().encerramento.encerrada());
            QCOMPARE(login.LBLCOMPUTADOR, QStringLiteral("PC-TESTE"));
            return;
        }
        // The folder appears twice in the message, once for each way to run the upgrade, and a
        // single argument fills both.
        const QString home = QDir::toNativeSeparators(qEnvironmentVariable("ARVENTIS_HOME"));
        QCOMPARE(svc().mensagens.textos(),
                 QStringList{u"Os bancos de dados abaixo são de uma versão anterior à deste programa (18.8.36) e não "
                             "podem ser usados por ele:\n"_s
                             + linha
                             + u"\nAtualize-os com a ferramenta de atualização desta versão antes de usar o programa: "
                               "scripts/db upgrade --home %1 (ou arventis-db upgrade --home %1). Nenhum dado é "
                               "apagado."_s.arg(home)});
        QVERIFY(svc().encerramento.encerrada());
        QCOMPARE(svc().encerramento.codigo(), 1);
        QVERIFY(login.LBLCOMPUTADOR.isEmpty());
        QVERIFY(!login.isVisible());
    }

    void teclasDoLogin()
    {
        sessao::ABERTURA_SENHA login;
        login.show();
        // What the window shows: the instruction and the two captions, no other text.
        QStringList visiveis;
        // Labels count as visible only after the window is shown, so this must come after show.
        for (const QLabel *l : login.findChildren<QLabel *>())
            if (l->isVisible())
                visiveis << l->text();
        // Sorted so that the comparison does not depend on the order in which the labels were
        // created.
        visiveis.sort();
        QCOMPARE(visiveis, (QStringList{u"INFORME A SENHA DO FUNCIONARIO"_s, u"SENHA"_s, u"USUARIO"_s}));
        QCOMPARE(login.BTCANCELAR->toolTip(), u"CANCELA TODA A OPERAÇÃO EM ANDAMENTO"_s);
        teste::retratar(login, u"login"_s);
        // Keyboard focus is given only in the active window; without this the hasFocus checks
        // below could fail.
        QApplication::setActiveWindow(&login);
        // Commas and periods are not accepted in the password box: five characters typed, three
        // kept.
        QTest::keyClicks(login.TXTSENHA, QStringLiteral("a,b.c"));
        QCOMPARE(login.TXTSENHA->text(), QStringLiteral("abc"));
        // Pasted, they do not arrive either; the rest of the paste does.
        QGuiApplication::clipboard()->setText(QStringLiteral(".x,"));
        login.TXTSENHA->paste();
        QCOMPARE(login.TXTSENHA->text(), QStringLiteral("abcx"));
        // Takes away the pasted "x", so three characters are left for the check of the mask.
        login.TXTSENHA->backspace();
        // Each typed character is shown as "*", whatever the style's own mask.
        QCOMPARE(login.TXTSENHA->displayText(), QStringLiteral("***"));
        // Enter in an empty user box stays; with a name it moves on.
        login.TXTUSUARIO->setFocus();
        QTest::keyClick(login.TXTUSUARIO, Qt::Key_Return);
        QVERIFY(login.TXTUSUARIO->hasFocus());
        QTest::keyClicks(login.TXTUSUARIO, QStringLiteral("MARIA"));
        QTest::keyClick(login.TXTUSUARIO, Qt::Key_Return);
        QVERIFY(login.TXTSENHA->hasFocus());
        // Enter in the password box is OK.
        login.TXTSENHA->clear();
        QTest::keyClicks(login.TXTSENHA, QStringLiteral("errada"));
        QTest::keyClick(login.TXTSENHA, Qt::Key_Return);
        QCOMPARE(svc().mensagens.textos(), QStringList{kNegado});
        // After a refusal the user code stays "0", both in the window and in the state other
        // screens read, while the computer is already known, since it does not depend on who signs
        // in.
        QCOMPARE(login.LBLCUS, QStringLiteral("0"));
        QCOMPARE(db::estadoJanelas().login.CUS, QStringLiteral("0"));
        QCOMPARE(db::estadoJanelas().login.cCUARV, QStringLiteral("5"));
        QCOMPARE(db::estadoJanelas().login.COMPUTADOR, QStringLiteral("PC-TESTE"));

        // The caption goes round four values; the fifth click shows that it starts over after the
        // last.
        QStringList legendas;
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(login.LBLMUSUARIO, Qt::LeftButton);
            legendas << login.LBLMUSUARIO->text();
        }
        QCOMPARE(legendas, (QStringList{u"GERENTE"_s, u"GESTOR"_s, u"ARVENTIS"_s, u"USUARIO"_s, u"GERENTE"_s}));

        QTest::mouseClick(login.BTCANCELAR, Qt::LeftButton);
        QVERIFY(svc().encerramento.encerrada());
    }

    // The sign-in fails inside its own procedure, whether the button or Enter in
    // the password box runs it.
    void entradaFalhaNaPropriaEtiqueta_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("botao") << false;
        QTest::newRow("enter") << true;
    }
    void entradaFalhaNaPropriaEtiqueta()
    {
        QFETCH(bool, enter);
        sessao::ABERTURA_SENHA login;
        login.show();
        QTest::keyClicks(login.TXTUSUARIO, QStringLiteral("MARIA"));
        QTest::keyClicks(login.TXTSENHA, QStringLiteral("segredo9"));
        auto &b = teste::BancoTeste::atual();
        // Renamed only after the login was built and filled in, so the failure falls in the
        // sign-in itself and not in the opening of the window.
        b.executarScript(QStringLiteral("arventis"), QStringLiteral("RENAME TABLE SISINI_ACESSO TO tst_acesso_fora"));
        // Emptied just before the sign-in, so that the single row expected below can only come
        // from it.
        teste::limparRegistroErros();
        if (enter)
            QTest::keyClick(login.TXTSENHA, Qt::Key_Return);
        else
            QTest::mouseClick(login.BtOK, Qt::LeftButton);
        // The table is put back before the first check. A failed check leaves the test at once,
        // and the tests after it would find no access table.
        b.executarScript(QStringLiteral("arventis"), QStringLiteral("RENAME TABLE tst_acesso_fora TO SISINI_ACESSO"));
        QVERIFY(svc().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // One row, with the same procedure name for both ways in: Enter runs the button's
        // procedure and the failure is not recorded a second time on the way out.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"F-0474-00004"_s, u"BTOK_Click"_s}));
    }

    // Sign-in through the real widgets, then the main window with its session.
    void entradaAbreAPrincipalESaidaFechaASessao()
    {
        auto login = entrar(QStringLiteral("MARIA"), QStringLiteral("segredo9"));
        QCOMPARE(svc().mensagens.textos(), QStringList());
        const QList<sessao::ABERTURA *> principais = janelas<sessao::ABERTURA>();
        QCOMPARE(principais.size(), 1);
        sessao::ABERTURA *j = principais.first();
        QVERIFY(j->isVisible());
        QCOMPARE(j->windowTitle(), QStringLiteral("ARVENTIS18 - FINANCEIRO -- EMPRESA TESTE LTDA"));
        QCOMPARE(j->LBLCUS->text(), QStringLiteral("7"));
        // The name from the user's record, not the "MARIA" typed at the login.
        QCOMPARE(j->LBLUSUARIO->text(), QStringLiteral("MARIA SILVA"));
        QCOMPARE(j->LBLDATA->text(), QStringLiteral("15/03/2024"));
        // Checked first, so that a failure to set the locale is not mistaken for a wrong clock
        // text on the next line.
        QVERIFY(relogioEspanhol);
        QCOMPARE(j->LBLHORA->text(), u"10:20:30 a.\u00A0m."_s);
        QCOMPARE(j->LBLCOMPUTADOR->text(), QStringLiteral("PC-TESTE"));

        // The session gathers values from several places: user and access level from the database,
        // company and its number from the settings, the computer from its registration, the day
        // from the fixed clock.
        const db::Sessao &s = j->sessao();
        QCOMPARE(s.CUS, 7);
        QCOMPARE(s.usuario, QStringLiteral("MARIA SILVA"));
        QCOMPARE(s.cRSS, 1);
        QCOMPARE(s.empresa, QStringLiteral("EMPRESA TESTE LTDA"));
        QCOMPARE(s.cCUARV, 5);
        QCOMPARE(s.NA_SHA, 3);
        QCOMPARE(s.data, kHoje);
        QCOMPARE(db::dadosEmpresa().nome, QStringLiteral("EMPRESA TESTE LTDA"));
        // The same values are also published for the screens that take their context from the
        // shared window state, where they are kept as text.
        QCOMPARE(db::estadoJanelas().principal.CUS, QStringLiteral("7"));
        QCOMPARE(db::estadoJanelas().principal.CMS, QStringLiteral("3"));
        QCOMPARE(db::estadoJanelas().principal.cCUARV, QStringLiteral("5"));
        QVERIFY(j->flagsAcesso().encontrado);
        // MARIA's seeded access row has 'N' for the first flag and 'S' for the second, so the two
        // must come out different.
        QVERIFY(!j->flagsAcesso().P_FIN_CCC);
        QVERIFY(j->flagsAcesso().P_FIN_CXA);

        const db::Resultado aberta = ler(
            QStringLiteral("ARVENTIS_LOG"),
            QStringLiteral("SELECT NR_LOG, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE FROM ARVENTIS_LOG "
                           "WHERE CUS = 7 AND SIT_REG = 'E'"));
        QCOMPARE(aberta.linhas(), 1);
        // The number kept in the session is that of the row just opened, which ties the window to
        // its own log entry.
        QCOMPARE(aberta.primeira().inteiro(u"NR_LOG"), s.NR_LOG);
        QCOMPARE(aberta.primeira().texto(u"COMPUTADOR"), QStringLiteral("PC-TESTE"));
        QCOMPARE(aberta.primeira().texto(u"TIPO_LOG"), QStringLiteral("ARVENTIS"));
        QCOMPARE(aberta.primeira().texto(u"CMS"), QStringLiteral("3"));

        const db::Resultado visita = ler(QStringLiteral("ARVENTIS_LOG"),
                                         QStringLiteral("SELECT DATA, TIME, QTD_V FROM ARVENTIS_USER_INFO"));
        QCOMPARE(visita.linhas(), 1);
        QCOMPARE(visita.primeira().texto(u"DATA"), QStringLiteral("2024-03-15"));
        QCOMPARE(visita.primeira().texto(u"QTD_V"), QStringLiteral("1"));

        j->sair();
        QVERIFY(svc().encerramento.encerrada());
        // Read without the filter on SIT_REG, because leaving marks the row 'F' and fills in the
        // closing date and time instead of deleting it.
        const db::Resultado fechada = ler(
            QStringLiteral("ARVENTIS_LOG"),
            QStringLiteral("SELECT SIT_REG, DT_FECHA, HR_FECHA FROM ARVENTIS_LOG WHERE CUS = 7"));
        QCOMPARE(fechada.primeira().texto(u"SIT_REG"), QStringLiteral("F"));
        QCOMPARE(fechada.primeira().texto(u"DT_FECHA"), QStringLiteral("2024-03-15"));
        QCOMPARE(fechada.primeira().texto(u"HR_FECHA"), QStringLiteral("10:20:30"));
    }

    void fecharAJanelaFechaASessao()
    {
        // A session built by hand, with just the user and the day, so the main window is tested
        // without going through the login.
        db::Sessao s;
        s.CUS = 7;
        s.data = kHoje;
        auto *j = sessao::abrirAbertura(s);
        QVERIFY(!ler(QStringLiteral("ARVENTIS_LOG"),
                     QStringLiteral("SELECT NR_LOG FROM ARVENTIS_LOG WHERE CUS = 7 AND SIT_REG = 'E'"))
                     .vazio());
        // The window may or may not delete itself when closed. The guarded pointer turns null if
        // it did, and the delete at the end then does nothing.
        QPointer<sessao::ABERTURA> guarda(j);
        j->close();
        QVERIFY(svc().encerramento.encerrada());
        QVERIFY(ler(QStringLiteral("ARVENTIS_LOG"),
                    QStringLiteral("SELECT NR_LOG FROM ARVENTIS_LOG WHERE CUS = 7 AND SIT_REG = 'E'"))
                    .vazio());
        delete guarda.data();
    }

    void contadorDeVisitasDoDia()
    {
        // Three openings on the same day, at 8:00 and twice at 9:30, must give one row with a
        // count of 3 and the time of the first; the opening for the next day must get a row of its
        // own.
        db::definirRelogio([] { return QDateTime(kHoje, QTime(8, 0, 0)); });
        sessao::ATUALIZAR_ABERTURA(kHoje);
        db::definirRelogio([] { return QDateTime(kHoje, QTime(9, 30, 0)); });
        sessao::ATUALIZAR_ABERTURA(kHoje);
        sessao::ATUALIZAR_ABERTURA(kHoje);
        sessao::ATUALIZAR_ABERTURA(kHoje.addDays(1));
        // The clock belongs to the whole process, so it goes back to the moment set in
        // initTestCase before the checks, any of which may end the test early.
        db::definirRelogio([] { return QDateTime(kHoje, QTime(10, 20, 30)); });

        const db::Resultado r = ler(QStringLiteral("ARVENTIS_LOG"),
                                    QStringLiteral("SELECT DATA, TIME, QTD_V FROM ARVENTIS_USER_INFO ORDER BY DATA"));
        QCOMPARE(r.linhas(), 2);
        QCOMPARE(r[0].texto(u"QTD_V"), QStringLiteral("3"));
        QCOMPARE(r[0].texto(u"TIME"), QStringLiteral("08:00:00")); // the first opening's time stays
        QCOMPARE(r[1].texto(u"DATA"), QStringLiteral("2024-03-16"));
        QCOMPARE(r[1].texto(u"QTD_V"), QStringLiteral("1"));
    }

    // The two flagged entries follow sisini_acesso; "S" exactly allows.
    void flagsDoMenu_data()
    {
        QTest::addColumn<QString>("ccc");
        QTest::addColumn<QString>("cxa");
        QTest::addColumn<bool>("temLinha");
        QTest::addColumn<bool>("contaVisivel");
        QTest::addColumn<bool>("caixaVisivel");
        QTest::newRow("S e S") << u"'S'"_s << u"'S'"_s << true << true << true;
        QTest::newRow("N e S") << u"'N'"_s << u"'S'"_s << true << false << true;
        // A lower-case "s" does not open the entry, so the flags cannot be left to a database
        // comparison that ignores case.
        QTest::newRow("minusculas") << u"'s'"_s << u"'s'"_s << true << false << false;
        QTest::newRow("nulos") << u"NULL"_s << u"NULL"_s << true << false << false;
        // The flags are both 'S' here but the row is moved to user 77, so user 7 has none; a
        // missing row hides both entries.
        QTest::newRow("sem linha de acesso") << u"'S'"_s << u"'S'"_s << false << false << false;
    }

    void flagsDoMenu()
    {
        QFETCH(QString, ccc);
        QFETCH(QString, cxa);
        QFETCH(bool, temLinha);
        QFETCH(bool, contaVisivel);
        QFETCH(bool, caixaVisivel);
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE SISINI_ACESSO SET P_FIN_CCC = %1, P_FIN_CXA = %2, CUS = %3 WHERE USUARIO = 'MARIA'")
                .arg(ccc, cxa, temLinha ? u"7"_s : u"77"_s));

        db::Sessao s;
        s.CUS = 7;
        s.data = kHoje;
        sessao::ABERTURA j(s);
        // The window under test is given these two entries by hand. Their object names must be set
        // before ATUALIZAR_TELAABERTA runs, since the names are what marks them as the flagged
        // ones.
        QMenu *caixa = j.menuBar()->addMenu(QStringLiteral("CAIXA"));
        caixa->setObjectName(QStringLiteral("MNU_CAIXAGERAL"));
        QAction *conta = j.menuBar()->addAction(QStringLiteral("CONTA CORRENTE"));
        conta->setObjectName(QStringLiteral("MNU_CONTACC"));
        j.ATUALIZAR_TELAABERTA();
        // Puts MARIA's flags and code back before the checks. cleanup does not touch these
        // columns, and the main window test counts on the seeded values.
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("UPDATE SISINI_ACESSO SET P_FIN_CCC = 'N', P_FIN_CXA = 'S', CUS = 7 WHERE USUARIO = 'MARIA'"));

        QCOMPARE(conta->isVisible(), contaVisivel);
        // A menu's entry in the bar is shown or hidden through its action; the menu itself is
        // visible only while it is open.
        QCOMPARE(caixa->menuAction()->isVisible(), caixaVisivel);
    }

    void decisaoDeValidade_data()
    {
        QTest::addColumn<int>("dias");
        QTest::addColumn<int>("prazo");
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("restantes");
        using V = sessao::Validade;
        // The rule behind the rows is period minus age: 3 or more is normal, 2 or 1 warns, 0
        // forces the change, below 0 blocks. The days left are filled in for the warning alone and
        // are 0 otherwise.
        QTest::newRow("longe do fim") << 10 << 30 << int(V::Normal) << 0;
        QTest::newRow("27 de 30") << 27 << 30 << int(V::Normal) << 0;
        QTest::newRow("28 de 30") << 28 << 30 << int(V::Aviso) << 2;
        QTest::newRow("29 de 30") << 29 << 30 << int(V::Aviso) << 1;
        QTest::newRow("30 de 30") << 30 << 30 << int(V::Troca) << 0;
        QTest::newRow("31 de 30") << 31 << 30 << int(V::Bloqueio) << 0;
        // A period of 1 has no quiet day: 1 - 0 = 1, so it warns from the day of the change.
        QTest::newRow("prazo 1, dia 0") << 0 << 1 << int(V::Aviso) << 1;
        QTest::newRow("prazo 0, dia 0") << 0 << 0 << int(V::Troca) << 0;
        QTest::newRow("prazo 0, dia 1") << 1 << 0 << int(V::Bloqueio) << 0;
        // 3 - (-5) = 8 days left, so a date in the future is treated as normal.
        QTest::newRow("data no futuro") << -5 << 3 << int(V::Normal) << 0;
    }

    void decisaoDeValidade()
    {
        QFETCH(int, dias);
        QFETCH(int, prazo);
        QFETCH(int, caso);
        QFETCH(int, restantes);
        // The decision needs just the two numbers, so its limits are tested here without a
        // sign-in; cadeia checks that the sign-in acts on them.
        const sessao::DecisaoValidade d = sessao::decidirValidade(dias, prazo);
        QCOMPARE(int(d.caso), caso);
        QCOMPARE(d.diasRestantes, restantes);
    }
};

// The include after this line is needed because the class with Q_OBJECT is declared in a source
// file: its generated code has to be compiled together with it.
ARV_TEST_MAIN(tst_AberturaSenha)
#include "tst_abertura_senha.moc"
