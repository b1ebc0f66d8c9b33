/*
 * Checks the program's connections before sign-in, decides whether a user may enter, and looks up
 * facts about users. Apart from conferirConexoes, which goes through the whole list of
 * connections, each query function opens ARVENTIS by name and keeps nothing between calls.
 * VALIDAR_USUARIO turns a login into a user code; OBTER_SETOR_USUARIO and OBTER_DEPARTAMENTO lead
 * from that code to a sector and its department, the values CONSISTIR_COMPUTADOR compares with a
 * workstation's permissions. Refusals travel back as a notice or a Verificacao, while the plain
 * look-ups give 0, an empty optional or a fixed text.
 */
#include "core/records/usuarios.h"

#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/unidade_trabalho.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace arv::db {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

QString semConexao()
{
    return QStringLiteral("A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO SISTEMA "
                          "ARVENTIS 18");
}

// One notice for an unknown login name and for a wrong password, so the message does not tell
// which of the two failed.
Aviso acessoNegado()
{
    return {QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !"),
            QStringLiteral("ATENÇÃO"), Aviso::Icone::Exclamacao};
}

// flag is the column of SISINI_ACESSO that holds the permission, and nome the words the refusal
// text puts after "MODULO".
struct Modulo {
    qint32 numero;
    const char16_t *flag;
    const char16_t *nome;
};

// Modules 15 and 17 share the flags of 7 and 16.
constexpr Modulo kModulos[] = {
    {1, u"P_SIS", u"DE PAINEL DE CONTROLE"}, {2, u"P_ESTQ", u"DE ESTOQUE"},      {3, u"P_FIN", u"FINANCEIRO"},
    {4, u"P_VDA", u"DE VENDAS"},             {5, u"P_ADM", u"ADMINISTRATIVO"},   {6, u"P_FISCAL", u"FISCAL"},
    {7, u"P_CTRLQP", u"CTRLQP"},             {8, u"P_SGI", u"SGI"},              {9, u"P_CPRA", u"DE COMPRAS"},
    {10, u"P_DER", u"DEREC"},                {11, u"P_SERV", u"DE SERVIÇOS"},    {12, u"P_SPED", u"SPED"},
    {15, u"P_CTRLQP", u"CTRLQP"},            {16, u"P_FATLOG", u"FATLOG"},       {17, u"P_FATLOG", u"FATLOG"},
    {18, u"P_CONTAB", u"CONTABIL"},          {19, u"P_FERR", u"FERRAMENTARIA"},  {20, u"P_CHFABR", u"CHAO DE FABRICA"},
};

// The pointer leads into the constant table and stays valid. A number outside it, such as 13,
// gives nullptr, which both callers take as a module that is not checked.
const Modulo *moduloDe(qint32 numero)
{
    for (const Modulo &m : kModulos)
        if (m.numero == numero)
            return &m;
    return nullptr;
}

// No row gives 0, so a caller cannot tell it from a stored 0.
qint32 primeiroInteiro(const Resultado &r, QStringView coluna)
{
    return r.vazio() ? 0 : static_cast<qint32>(r.primeira().inteiro(coluna));
}

} // namespace

QString mensagemModuloNegado(qint32 modulo)
{
    const Modulo *m = moduloDe(modulo);
    if (!m)
        return {};
    return QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO ") + QString::fromUtf16(m->nome)
        + QStringLiteral("-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA");
}

bool senhaConfere(QString &senha, const QString &acesso)
{
    // The scramble comes first because it trims senha in place: the character test below must see
    // the trimmed password, the one that was scrambled.
    const QString embaralhada = EMBARALHAR_SENHA(senha);
    return !caractereNaoArmazenavel(senha) && !acesso.isEmpty() && embaralhada == acesso;
}

namespace {

// The driver's words without the tags its manager and driver put before them
// ("[unixODBC][Driver Manager]", "[ma-3.1.18]").
QString palavrasDoDriver(const QString &texto)
{
    // Anchored at the start, so only the leading run of tags goes and a bracket later in the
    // message stays: "[a][b] text [c]" becomes "text [c]".
    static const QRegularExpression etiquetas(QStringLiteral("^(\\[[^\\]]*\\]\\s*)+"));
    return QString(texto).remove(etiquetas).trimmed();
}

// A refusal of the server itself (user or password, rights on the database, no
// such database): quick, and only of that file's settings.
bool recusadaPeloServidor(const ErroBanco &e)
{
    // MySQL gives 1045 for a refused user or password, 1044 for no rights on the database and 1049
    // for an unknown database. SQLSTATE 28000 also takes in an authorization refusal that carries
    // another native code.
    return e.codigoNativo() == 1045 || e.codigoNativo() == 1044 || e.codigoNativo() == 1049
        || e.estadoSql() == u"28000";
}

} // namespace

ConexoesDoPrograma conferirConexoes()
{
    ConexoesDoPrograma r;
    QStringList linhas;
    bool semDriver = false;
    for (const QString &nome : conexoesDoPrograma()) {
        const Conexao c = ABRIR_CONEXAO(nome);
        const std::optional<ErroBanco> falha = c.falhaDaAbertura();
        if (!falha)
            continue;
        // Tested before a line is written, so a lost link adds nothing to the message. Refusals
        // gathered from earlier connections are kept, and the result may then carry both recusa
        // and semResposta.
        if (ligacaoPerdida(*falha)) {
            r.semResposta = true;
            break;
        }
        const std::shared_ptr<const AjustesConexao> ajustes = ajustesDaConexao(nome);
        linhas << QStringLiteral("- %1, usuario \"%2\": %3")
                      .arg(QFileInfo(arquivoDaConexao(nome)).fileName(),
                           ajustes ? ajustes->estado.usuario : QString(), palavrasDoDriver(c.motivoDaFalha()));
        if (driverNaoRegistrado(*falha)) {
            semDriver = true;
            break;
        }
        // The failure is already in linhas when the loop stops. With three connections, a 1045 on
        // the first and another kind of failure on the second give two lines, and the third is not
        // tried.
        if (!recusadaPeloServidor(*falha))
            break;
    }
    if (linhas.isEmpty())
        return r;
    r.recusa = semConexao() + QStringLiteral("\nArquivos de configuração da pasta %1:\n")
                                  .arg(QDir::toNativeSeparators(pastaInstalacao()))
        + linhas.join(u'\n');
    if (semDriver)
        r.recusa += QStringLiteral("\nO driver ODBC \"MySQL ODBC 3.51 Driver\" não está registrado neste computador: "
                                   "scripts/setup o registra (em .local/odbc/odbcinst.ini, achado por ODBCSYSINI).");
    return r;
}

ComAviso<qint32> VALIDAR_USUARIO(const QString &usuario, QString &senha, qint32 modulo)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    if (!c.conectado())
        return {0, Aviso{semConexao(), {}, Aviso::Icone::Nenhum}};
    // The whole row is read because the module's flag column is known only at run time, from
    // kModulos.
    const Resultado r =
        c.consultar(QStringLiteral("SELECT * FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ?"), {usuario});
    if (r.vazio())
        return {0, acessoNegado()};
    const Linha &l = r.primeira();
    if (!senhaConfere(senha, l.texto(u"ACESSO")))
        return {0, acessoNegado()};
    // The flag is tested after the password, so a wrong password never reveals which modules a
    // user has. Only an exact "S" admits: module 17 reads P_FATLOG, and an empty value there
    // refuses.
    if (const Modulo *m = moduloDe(modulo)) {
        if (l.texto(QStringView(m->flag)) != u"S")
            return {0, Aviso{mensagemModuloNegado(modulo), {}, Aviso::Icone::Nenhum}};
    }
    return {static_cast<qint32>(l.inteiro(u"CUS")), std::nullopt};
}

Verificacao CONSISTIR_COMPUTADOR(qint32 cus, qint32 cCUARV, qint32 setor, qint32 departamento)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    const Resultado a = c.consultar(
        QStringLiteral("SELECT IDtCUARV FROM ARVENTIS_COMPUTADOR WHERE SIT_REG = 'E' AND cCUARV = ?"), {cCUARV});
    if (a.vazio())
        return Verificacao::recusada(
            {QStringLiteral("Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do Sistema O "
                            "Acesso Deste PC,CADADSTRO NÃO LOCALIZADO"),
             {}, Aviso::Icone::Nenhum});

    // Every permitted row counts: a workstation may name several users,
    // departments or sectors.
    QString tabela, coluna, quem;
    qint32 valor = 0;
    // The workstation's type picks the permission table, its column and the argument to compare.
    // For type 2 with departamento 5, rows holding 3 and 5 accept the user, whoever it is; a type
    // other than 1, 2 or 3 is accepted without reading permissions.
    switch (a.primeira().inteiro(u"IDtCUARV")) {
    case 1:
        tabela = QStringLiteral("ARVENTIS_COMPUTADOR_PERMISSAO_USUARIO");
        coluna = QStringLiteral("CUS");
        quem = QStringLiteral("-USUARIO-");
        valor = cus;
        break;
    case 2:
        tabela = QStringLiteral("ARVENTIS_COMPUTADOR_PERMISSAO_DEPTO");
        coluna = QStringLiteral("DOE");
        quem = QStringLiteral("DEPTO DO USUARIO");
        valor = departamento;
        break;
    case 3:
        tabela = QStringLiteral("ARVENTIS_COMPUTADOR_PERMISSAO_DEPTO_SETOR");
        coluna = QStringLiteral("SETOR");
        quem = QStringLiteral("SETOR DO USUARIO");
        valor = setor;
        break;
    default:
        return Verificacao::aceita();
    }
    // Table and column names cannot be bound as parameters, so they are joined in, and they come
    // only from the literals above. The alias lets one loop read all three tables, and rows with a
    // NULL column count as no permission row.
    const Resultado p = c.consultar(QStringLiteral("SELECT ") + coluna + QStringLiteral(" AS PERMITIDO FROM ") + tabela
                                        + QStringLiteral(" WHERE cCUARV = ? AND ") + coluna + QStringLiteral(" IS NOT NULL"),
                                    {cCUARV});
    // No usable permission row refuses without a message, unlike rows that name others, which
    // refuse with one.
    if (p.vazio())
        return Verificacao::recusadaSemAviso();
    for (const Linha &l : p)
        if (l.inteiro(u"PERMITIDO") == valor)
            return Verificacao::aceita();
    return Verificacao::recusada({QStringLiteral("POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , ") + quem
                                      + QStringLiteral(" NÃO ESTA HABILITADO A USAR ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO "
                                                       "DE SEGURANÇA PARA PODER ACESSAR ESTE PC"),
                                  {}, Aviso::Icone::Nenhum});
}

qint32 OBTER_SETOR_USUARIO(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    // A party code means something only together with its type, so the search keeps to type 3
    // before the code is used in the employees' sector table.
    const qint32 crs = primeiroInteiro(
        c.consultar(QStringLiteral("SELECT cRS FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND IDtRS = 3 AND CUS = ?"), {cus}),
        u"cRS");
    if (crs == 0)
        return 0;
    return primeiroInteiro(
        c.consultar(QStringLiteral("SELECT SETOR FROM SIS_RS_FUNCIONARIO_SETOR WHERE SIT_REG = 'E' AND cRS = ?"), {crs}),
        u"SETOR");
}

std::optional<FuncionarioUsuario> OBTER_FUNCIONARIO_USUARIO(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    // CRS is taken from the employee side of the LEFT JOIN: a live user without an employee row
    // still gives a row, but with CRS NULL, which the test below turns into nothing.
    const Resultado r = c.consultar(QStringLiteral("SELECT B.cRS AS CRS, B.RAZAO_SOCIAL FROM SIS_SRS_USUARIO AS A "
                                                   "LEFT JOIN SIS_RS_FUNCIONARIO AS B ON B.cRS = A.cRS "
                                                   "WHERE A.SIT_REG = 'E' AND A.CUS = ?"),
                                    {cus});
    if (r.vazio() || r.primeira().nulo(u"CRS"))
        return std::nullopt;
    return FuncionarioUsuario{static_cast<qint32>(r.primeira().inteiro(u"CRS")), r.primeira().texto(u"RAZAO_SOCIAL")};
}

qint32 OBTER_DEPARTAMENTO(qint32 setor)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return primeiroInteiro(c.consultar(QStringLiteral("SELECT DOE FROM sis_rs_empresa_diretoria_depto_setor "
                                                      "WHERE SIT_REG = 'E' AND SETOR = ?"),
                                       {setor}),
                           u"DOE");
}

ComAviso<QString> OBTER_DATA_SENHA(qint32 cus, const QDate &dataSessao)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    if (!c.conectado())
        return {QString(), Aviso{semConexao(), {}, Aviso::Icone::Nenhum}};
    const Resultado r =
        c.consultar(QStringLiteral("SELECT DT_ATUA FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?"), {cus});
    // An empty text without a notice, which sets a missing access row apart from a connection that
    // failed.
    if (r.vazio())
        return {};
    const QString texto = r.primeira().texto(u"DT_ATUA");
    // An empty DT_ATUA falls back to the session date. Text that does not fit the pattern exactly
    // makes an invalid QDate, whose toString gives an empty text.
    const QDate d = texto.isEmpty() ? dataSessao : QDate::fromString(texto, u"yyyy-MM-dd");
    return {d.toString(u"dd/MM/yyyy"), std::nullopt};
}

QString OBTER_NOME_USUARIO(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    const Resultado r = c.consultar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?"), {cus});
    if (r.vazio())
        return QStringLiteral("NÃO IDENTIFICADO");
    return r.primeira().texto(u"NOME");
}

qint32 OBTER_NIVEL_ACESSO(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return primeiroInteiro(c.consultar(QStringLiteral("SELECT NA_SHA FROM SISINI_ACESSO WHERE CUS = ?"), {cus}), u"NA_SHA");
}

// Differs from OBTER_NIVEL_ACESSO only in the SIT_REG filter: a user whose access row is no longer
// live gets 0 here and the stored level there, so the two are not interchangeable.
qint32 OBTER_NIVEL_ACESSO_2(qint32 cus)
{
    Conexao c = ABRIR_CONEXAO(kArventis);
    return primeiroInteiro(
        c.consultar(QStringLiteral("SELECT NA_SHA FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ?"), {cus}), u"NA_SHA");
}

} // namespace arv::db
