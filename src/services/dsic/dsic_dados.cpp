/*
 * Reads the system's logged errors and their occurrences for two lists, and creates, ties and
 * closes the protocols that deal with them. Errors, protocols and the documentation tree come from
 * one database, status texts and user names from another, so those texts are looked up separately
 * by code and merged in memory. List rows are formatted on demand from a shared result. The
 * writing functions run in one transaction each, lock a row before looking for an existing
 * protocol, and report the stage they have reached through an Escritor pointer.
 */
#include "services/dsic/dsic_dados.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <memory>
#include <tuple>

namespace arv::servicos::dsic {

namespace {

// kDoc holds the errors, protocols and documentation; kArventis is used here for users and status
// texts.
const QString kDoc = QStringLiteral("ARVENTIS_DOC");
const QString kArventis = QStringLiteral("ARVENTIS");

using db::codigoOuNulo;
using db::textoOuNulo;

QString dataTela(const db::Linha &l, QStringView coluna)
{
    return texto::FORMATAR_DATA_INVERTIDA(l.texto(coluna));
}

// A field's whole number as Linha::inteiro reads it: 0 for NULL or no number,
// the whole part of DECIMAL text such as "12.00".
qint64 inteiro(const db::Campo &c)
{
    if (!c)
        return 0;
    bool ok = false;
    const qint64 v = c->trimmed().toLongLong(&ok);
    if (ok)
        return v;
    // "12.00" fails as a whole number, so the part before the point is tried and gives 12. The
    // fraction is cut, not rounded. A text that starts with the point gives 0.
    const qsizetype ponto = c->indexOf(u'.');
    if (ponto > 0) {
        const qint64 w = c->left(ponto).trimmed().toLongLong(&ok);
        if (ok)
            return w;
    }
    return 0;
}

// A code and its text joined, only when the text is there; the summary writes
// its codes with four digits at least.
QString juntar(const db::Campo &codigo, const db::Campo &nome, bool quatroDigitos)
{
    if (!nome)
        return {};
    // With four digits, code "7" and name "ABC" give "0007-ABC", while "12345" keeps its five
    // digits. A missing code leaves just "-ABC".
    QString c = codigo.value_or(QString());
    if (quatroDigitos && !c.isEmpty())
        c = QStringLiteral("%1").arg(inteiro(codigo), 4, 10, QLatin1Char('0'));
    return c + u'-' + *nome;
}

QString juntar(const db::Linha &l, QStringView codigo, QStringView nome, bool quatroDigitos)
{
    return juntar(l.campo(codigo), l.campo(nome), quatroDigitos);
}

// Reads a set of codes' texts on the business database in a few statements.
QHash<QString, QString> lerTextos(const QString &sql, const QSet<QString> &codigos)
{
    // The statement must have %1 inside its IN list and name its columns CODIGO and TEXTO. A code
    // that is not found has no entry in the result, so callers using value() get an empty text.
    // Keys are the codes as this database writes them, and must match the text read from the other
    // one.
    QHash<QString, QString> textos;
    if (codigos.isEmpty())
        return textos;
    db::Conexao c = db::ABRIR_CONEXAO(kArventis);
    const QStringList todos(codigos.begin(), codigos.end());
    // Limits the placeholders in one statement: 1200 codes are read as 500, 500 and 200.
    constexpr int kLote = 500;
    for (int i = 0; i < todos.size(); i += kLote) {
        const QStringList lote = todos.mid(i, kLote);
        db::Parametros valores;
        QStringList marcas;
        for (const QString &codigo : lote) {
            valores.push_back(codigoOuNulo(codigo));
            marcas << QStringLiteral("?");
        }
        const db::Resultado r = c.consultar(sql.arg(marcas.join(u", ")), valores);
        for (const db::Linha &l : r)
            textos.insert(l.texto(u"CODIGO"), l.texto(u"TEXTO"));
    }
    return textos;
}

QHash<QString, QString> textosStatus(const QSet<QString> &codigos)
{
    // Has no SIT_REG condition, so the text of a status is found whatever the state of its row.
    return lerTextos(QStringLiteral("SELECT SPS AS CODIGO, STATUS AS TEXTO FROM ztr_status WHERE SPS IN (%1)"),
                     codigos);
}

QHash<QString, QString> nomesUsuarios(const QSet<QString> &codigos)
{
    return lerTextos(QStringLiteral("SELECT CUS AS CODIGO, NOME AS TEXTO FROM SIS_SRS_USUARIO "
                                    "WHERE SIT_REG = 'E' AND CUS IN (%1) AND NOME IS NOT NULL"),
                     codigos);
}

// A code's text only beside its code: a text without its code counts as none.
QString textoDoCodigo(const db::Linha &l, QStringView codigo, QStringView texto)
{
    return l.nulo(codigo) ? QString() : l.texto(texto);
}

Lugar lerLugar(const db::Linha &l)
{
    Lugar g;
    // Each entry pairs a code column and its text column with the two members they fill. The row's
    // query must select all twelve columns, as those of lerErro and lerProtocolo do.
    for (auto [codigo, texto, campoCodigo, campoTexto] :
         {std::tuple{u"AST", u"ASSUNTO", &Lugar::ast, &Lugar::assunto},
          std::tuple{u"TOP", u"NOME_TOPICO", &Lugar::top, &Lugar::topico},
          std::tuple{u"PRC", u"NOME_PROCEDIMENTO", &Lugar::prc, &Lugar::procedimento},
          std::tuple{u"PSE", u"SEL", &Lugar::pse, &Lugar::sel},
          std::tuple{u"CFS", u"FORMULARIO", &Lugar::cfs, &Lugar::formulario},
          std::tuple{u"CMS", u"NOME_MODULO", &Lugar::cms, &Lugar::modulo}}) {
        g.*campoCodigo = l.texto(codigo);
        g.*campoTexto = textoDoCodigo(l, codigo, texto);
    }
    return g;
}

QString textoStatus(const QString &sps)
{
    // An empty code returns before the second database is opened.
    if (sps.isEmpty())
        return {};
    return textosStatus({sps}).value(sps);
}

// The filters both lists share (the form through the error's procedure E).
void filtrar(db::Consulta &q, const FiltroErros &f, QStringView erro)
{
    // The query must already have its WHERE, since each piece starts with AND, and must join the
    // procedure as E. erro is the alias of the error table, "A" in the summary and "A1" in the
    // occurrences. CUS is taken from A in both, so it means the error's user in one and the
    // occurrence's user in the other.
    if (!f.cus.isEmpty())
        q.add(QStringLiteral("AND A.CUS = ?"), {codigoOuNulo(f.cus)});
    if (!f.erro.isEmpty())
        q.add(QStringLiteral("AND %1.ERRO = ?").arg(erro), {f.erro});
    if (!f.cms.isEmpty())
        q.add(QStringLiteral("AND %1.CMS = ?").arg(erro), {codigoOuNulo(f.cms)});
    if (!f.cfs.isEmpty())
        q.add(QStringLiteral("AND E.CFS = ?"), {codigoOuNulo(f.cfs)});
}

// Goes after a join that defines E, because form and topic hang on the procedure and the subject
// on the topic. The final space lets a WHERE follow directly.
const QString kJuntasDoc = QStringLiteral(
    "LEFT JOIN ARVENTIS18_FORMULARIO C ON C.CFS = E.CFS "
    "LEFT JOIN arventis_doc_ast_topico F ON F.TOP = E.TOP "
    "LEFT JOIN arventis_doc_ast G ON G.AST = F.AST ");

// The summary's columns, found once for its whole result.
struct ColunasResumo {
    // Finding the positions once spares a search by name for each cell when rows are formatted
    // later.
    explicit ColunasResumo(const db::Resultado &r)
    {
        const db::Colunas nomes(r.colunas());
        for (size_t i = 0; i < std::size(kNomes); ++i)
            indices[i] = nomes.indiceExigido(kNomes[i]);
    }
    // Each value is an index into both kNomes and indices: DT_EM is 3 and kNomes[3] is u"DT_EM".
    // The two lists must keep the same order, or cells would show another column's data.
    enum { NR_ERRO, COD_ERRO, ERRO, DT_EM, HR_EM, QTDE, NOME_MODULO, FORMULARIO, PSE, SEL, PRC, NOME_PROCEDIMENTO,
           TOP, NOME_TOPICO, AST, ASSUNTO, SPS };
    static constexpr QStringView kNomes[] = {u"NR_ERRO", u"COD_ERRO", u"ERRO", u"DT_EM", u"HR_EM", u"QTDE",
                                             u"NOME_MODULO", u"FORMULARIO", u"PSE", u"SEL", u"PRC",
                                             u"NOME_PROCEDIMENTO", u"TOP", u"NOME_TOPICO", u"AST", u"ASSUNTO",
                                             u"SPS"};
    int indices[std::size(kNomes)];
};

QStringList celulasResumo(const db::Linha &l, const ColunasResumo &k, const QHash<QString, QString> &status)
{
    const auto campo = [&](int coluna) -> const db::Campo & { return l.campo(k.indices[coluna]); };
    const auto valor = [&](int coluna) { return campo(coluna).value_or(QString()); };
    // The order is the grid's column order, and the number of cells must equal kColunasLista.
    return {valor(k.NR_ERRO),
            valor(k.COD_ERRO),
            valor(k.ERRO),
            texto::FORMATAR_DATA_INVERTIDA(valor(k.DT_EM)),
            valor(k.HR_EM),
            valor(k.QTDE),
            valor(k.NOME_MODULO),
            valor(k.FORMULARIO),
            juntar(campo(k.PSE), campo(k.SEL), true),
            juntar(campo(k.PRC), campo(k.NOME_PROCEDIMENTO), true),
            juntar(campo(k.TOP), campo(k.NOME_TOPICO), true),
            juntar(campo(k.AST), campo(k.ASSUNTO), true),
            status.value(valor(k.SPS))};
}

QStringList celulasOcorrencia(const db::Linha &l, const QHash<QString, QString> &status)
{
    // Shown as code and name, such as "12-ABC"; without a code the name is left out too.
    const QString usuario = l.nulo(u"CUS") ? QString() : l.texto(u"CUS") + u'-' + l.texto(u"USUARIO");
    return {l.texto(u"NR_ERRO"),
            dataTela(l, u"DT_EM"),
            l.texto(u"HR_EM"),
            l.texto(u"FORMULARIO"),
            l.texto(u"ERRO"),
            l.texto(u"COD_ERRO"),
            usuario,
            l.texto(u"COMPUTADOR"),
            juntar(l, u"PSE", u"SEL", false),
            juntar(l, u"PRC", u"NOME_PROCEDIMENTO", false),
            juntar(l, u"TOP", u"NOME_TOPICO", false),
            juntar(l, u"AST", u"ASSUNTO", false),
            status.value(l.texto(u"SPS"))};
}

// NULLs are skipped and repeats collapse, so each code is looked up once.
QSet<QString> codigosDe(const db::Resultado &r, QStringView coluna)
{
    QSet<QString> codigos;
    for (const db::Linha &l : r)
        if (!l.nulo(coluna))
            codigos.insert(l.texto(coluna));
    return codigos;
}

db::Consulta consultaOcorrencias()
{
    // Ends inside its WHERE, so callers continue with AND. The procedure is joined through the
    // error's own PRC, not through its step as in the summary, so an error without a step can
    // still show its procedure, topic and subject.
    return db::Consulta(
        QStringLiteral("SELECT A.NR_ERRO, A.COMPUTADOR, A.CUS, A.USUARIO, A.DT_EM, A.HR_EM, A1.COD_ERRO, A1.ERRO, "
                       "A1.SPS, A1.PSE, A1.PRC, D.SEL, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, "
                       "G.ASSUNTO FROM ARVENTIS_ERRO_RELDETALHE A "
                       "LEFT JOIN ARVENTIS_ERRO A1 ON A1.NR_ERRO = A.NR_ERRO "
                       "LEFT JOIN arventis_doc_pse_processo D ON D.PSE = A1.PSE "
                       "LEFT JOIN arventis_doc_ast_procedimento E ON E.PRC = A1.PRC ")
        + kJuntasDoc + QStringLiteral("WHERE A.SIT_REG = 'E'"));
}

// Both lists are 13 cells wide.
constexpr int kColunasLista = 13;

Linhas linhasOcorrencia(db::Resultado r)
{
    // Collected before the result is moved away below.
    auto status = std::make_shared<const QHash<QString, QString>>(textosStatus(codigosDe(r, u"SPS")));
    Linhas linhas;
    // Callers ask for limit + 1 rows, so a total above the limit means that more exist.
    linhas.total = r.linhas();
    if (r.vazio())
        return linhas;
    // The grid formats a row when it first reads it.
    auto lidas = std::make_shared<const db::Resultado>(std::move(r));
    // The lambda holds shares of the result and of the status texts, which keeps both alive for as
    // long as the grid can ask for a row.
    linhas.celulas = db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
        lidas->linhas(), kColunasLista,
        [lidas, status](int i) { return celulasOcorrencia((*lidas)[i], *status); }));
    return linhas;
}

// Called before the work of a stage, so if that work fails the caller's variable still names the
// stage it failed in. A null pointer means the caller does not want to know.
void entrar(Escritor *etapa, Escritor e)
{
    if (etapa)
        *etapa = e;
}

qint32 inserirProtocolo(db::Conexao &c, const NovoProtocolo &p)
{
    // Title and description are cut to 60 and 255 characters. A cus of 0 is stored as NULL, and
    // the starting status is derived from the priority.
    c.executar(QStringLiteral("INSERT INTO ARVENTIS_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, "
                              "DT_EM, HR_EM, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               {codigoOuNulo(p.idt), codigoOuNulo(p.pse), codigoOuNulo(p.prc), codigoOuNulo(p.cms),
                textoOuNulo(p.titulo.left(60)), textoOuNulo(p.descricao.left(255)),
                p.cus ? db::Valor(p.cus) : db::Valor::nulo(), p.data.toString(u"yyyy-MM-dd"), db::horaBanco(),
                statusDaPrioridade(p.prioridade)});
    // The key of this very insert on this connection: never another workstation's protocol.
    return static_cast<qint32>(c.ultimoId());
}

// The protocol an error is already tied to, read under the error row's lock.
std::optional<qint32> vinculoDoErro(db::Conexao &c, const QString &nrErro)
{
    // The lock needs a surrounding transaction. A second workstation waits here until the first
    // one ends, and then reads the tie that one made.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT NR_DSIC FROM ARVENTIS_ERRO WHERE NR_ERRO = ? FOR UPDATE"), {codigoOuNulo(nrErro)});
    // A missing error row and an error without a protocol give the same answer.
    if (r.vazio() || r.primeira().nulo(u"NR_DSIC"))
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"NR_DSIC"));
}

// Overwrites an existing tie without looking, so criarComVinculo calls vinculoDoErro first.
void vincularErro(db::Conexao &c, const QString &nrErro, qint32 nrDsic)
{
    c.executar(QStringLiteral("UPDATE ARVENTIS_ERRO SET NR_DSIC = ?, SPS = ?, SIT_REG = 'E' WHERE NR_ERRO = ?"),
               {nrDsic, kErroVinculado, codigoOuNulo(nrErro)});
}

void carimbarPasso(db::Conexao &c, const QString &pse, const QString &idpse, QDate data)
{
    if (pse.isEmpty())
        return;
    // DATA takes the day first, as dd/MM/yyyy, unlike the yyyy-MM-dd used for the other dates
    // written here.
    db::Consulta q(QStringLiteral("UPDATE arventis_doc_pse_processo SET DATA = ?, SIT_REG = 'E'"),
                   {data.toString(u"dd/MM/yyyy")});
    // Without a new state the step keeps the one it has; only its date is renewed.
    if (!idpse.isEmpty())
        q.add(QStringLiteral(", IDPSE = ?"), {codigoOuNulo(idpse)});
    q.add(QStringLiteral("WHERE PSE = ?"), {codigoOuNulo(pse)});
    c.executar(q);
}

// Creation and tie of a CES protocol; the tie refused when the error has one.
Criacao criarComVinculo(db::Conexao &c, const NovoProtocolo &p, const QString &nrErro, Escritor *etapa)
{
    Criacao r;
    // Both are needed: another kind, or a CES protocol without an error, is created without any
    // tie.
    const bool ces = p.idt == QString::number(kCes) && !nrErro.isEmpty();
    entrar(etapa, Escritor::Protocolo);
    if (ces) {
        r.existente = vinculoDoErro(c, nrErro);
        // Returns before the insert, so a refused creation writes nothing and nrDsic is not set.
        if (r.existente)
            return r;
    }
    r.nrDsic = inserirProtocolo(c, p);
    // The tie comes after the insert because it needs the new protocol's number.
    if (ces) {
        entrar(etapa, Escritor::Erro);
        vincularErro(c, nrErro, r.nrDsic);
    }
    return r;
}

} // namespace

qint32 statusDaPrioridade(int prioridade)
{
    // Priorities 0 to 3 become statuses 946 to 949. Values outside are pulled to the nearest end,
    // so 5 gives 949 and -1 gives 946. lerProtocolo turns the status back into the priority and
    // has to change together with this.
    return 946 + std::clamp(prioridade, 0, 3);
}

std::vector<TipoProtocolo> tiposProtocolo()
{
    // The screen's own three: another program's rows in the kind table, or its
    // rewording of them, change neither the list nor the kind a text stands for.
    return {{kCes, QStringLiteral("CES-CORREÇÃO DE ERROS DO SISTEMA ARVENTIS")},
            {kRcfi, QStringLiteral("RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA")},
            {kPds, QStringLiteral("PDS-PROCESSOS EM DESENVOLVIMENTO DO SISTEMA")}};
}

// Lists errors, one row each, with the filters of f. The rows stay where the result has them; a
// separate list of positions carries the order shown, which matters when sorting by user name.
Linhas resumoErros(const FiltroErros &f, int limite)
{
    db::Consulta q(QStringLiteral(
        "SELECT A.NR_ERRO, A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.SPS, B.NOME_MODULO, D.SEL, "
        "E.PRC, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, G.ASSUNTO FROM ARVENTIS_ERRO A "
        "LEFT JOIN ARVENTIS18_MODULO B ON B.CMS = A.CMS "
        "LEFT JOIN arventis_doc_pse_processo D ON D.PSE = A.PSE "
        "LEFT JOIN arventis_doc_ast_procedimento E ON E.PRC = D.PRC "));
    q.add(kJuntasDoc);
    // The NULL test is needed because NULL <> 999 is not true in SQL, so errors without a status
    // would disappear.
    q.add(QStringLiteral("WHERE A.SIT_REG = 'E' AND (A.SPS IS NULL OR A.SPS <> 999)"));
    filtrar(q, f, u"A");
    // The user's name lives on the business database: that order is made here.
    const bool porUsuario = f.ordem == u"USUARIO";
    // NR_ERRO breaks ties, so rows with equal values come in the same order each time. An order
    // text not listed here adds no ORDER BY.
    if (f.ordem == u"DATA EMISSAO")
        q.add(QStringLiteral("ORDER BY A.DT_EM, A.NR_ERRO"));
    else if (f.ordem == u"ERRO")
        q.add(QStringLiteral("ORDER BY A.COD_ERRO, A.NR_ERRO"));
    else if (f.ordem == u"FORMULARIO")
        q.add(QStringLiteral("ORDER BY C.FORMULARIO, A.NR_ERRO"));
    else if (porUsuario)
        q.add(QStringLiteral("ORDER BY A.NR_ERRO"));
    // One row past the limit tells the grid that there are more.
    if (!porUsuario)
        q.add(QStringLiteral("LIMIT ?"), {limite + 1});
    db::Conexao c = db::ABRIR_CONEXAO(kDoc);
    db::Resultado r = c.consultar(q);
    // The name and status lookups below open the other database, so this connection is given up
    // first.
    c.fechar();

    // Starts as 0, 1, 2 and so on. If the rows' names were C, A, B, sorting would leave 1, 2, 0.
    std::vector<int> ordem(static_cast<size_t>(r.linhas()));
    for (int i = 0; i < r.linhas(); ++i)
        ordem[static_cast<size_t>(i)] = i;
    if (porUsuario) {
        const QHash<QString, QString> nomes = nomesUsuarios(codigosDe(r, u"CUS"));
        // The stable sort keeps the NR_ERRO order within one user. A user whose name was not found
        // counts as empty and comes first.
        std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
            return nomes.value(r[a].texto(u"CUS")) < nomes.value(r[b].texto(u"CUS"));
        });
        // Cuts to the same size as the LIMIT would: with a limit of 100 and 250 rows, 101 stay.
        if (ordem.size() > static_cast<size_t>(limite) + 1)
            ordem.resize(static_cast<size_t>(limite) + 1);
    }
    Linhas linhas;
    // When ordered by user this is the full count, 250 in that example; otherwise it is limit + 1
    // at most.
    linhas.total = r.linhas();
    if (r.vazio())
        return linhas;
    auto colunas = std::make_shared<const ColunasResumo>(r);
    // Gathered from the rows kept after the cut, so statuses of dropped rows are not looked up.
    QSet<QString> codigosStatus;
    for (int i : ordem)
        if (const db::Campo &sps = r[i].campo(colunas->indices[ColunasResumo::SPS]))
            codigosStatus.insert(*sps);
    auto status = std::make_shared<const QHash<QString, QString>>(textosStatus(codigosStatus));
    // The grid formats a row when it first reads it.
    auto lidas = std::make_shared<const db::Resultado>(std::move(r));
    auto ordemLida = std::make_shared<const std::vector<int>>(std::move(ordem));
    // The grid's row i goes through ordemLida to its place in the result. All four captures are
    // shared pointers, so they live as long as the row source does.
    linhas.celulas = db::LinhasSobDemanda(std::make_shared<const db::CelulasPorLinha>(
        static_cast<int>(ordemLida->size()), kColunasLista, [lidas, ordemLida, colunas, status](int i) {
            return celulasResumo((*lidas)[(*ordemLida)[static_cast<size_t>(i)]], *colunas, *status);
        }));
    return linhas;
}

Linhas ocorrenciasErros(const FiltroErros &f, int limite)
{
    db::Consulta q = consultaOcorrencias();
    // The filters on A1 and E also drop occurrences whose error or procedure was not found by the
    // LEFT JOINs.
    filtrar(q, f, u"A1");
    if (f.emissao)
        q.add(QStringLiteral("AND A.DT_EM = ?"), {f.emissao->toString(u"yyyy-MM-dd")});
    // USUARIO can be ordered in the statement here because an occurrence stores the user's name
    // itself. NR_ERRO_RELDETALHE breaks ties.
    if (f.ordem == u"DATA EMISSAO")
        q.add(QStringLiteral("ORDER BY A.DT_EM, A.NR_ERRO_RELDETALHE"));
    else if (f.ordem == u"ERRO")
        q.add(QStringLiteral("ORDER BY A1.COD_ERRO, A.NR_ERRO_RELDETALHE"));
    else if (f.ordem == u"USUARIO")
        q.add(QStringLiteral("ORDER BY A.USUARIO, A.NR_ERRO_RELDETALHE"));
    else if (f.ordem == u"FORMULARIO")
        q.add(QStringLiteral("ORDER BY C.FORMULARIO, A.NR_ERRO_RELDETALHE"));
    q.add(QStringLiteral("LIMIT ?"), {limite + 1});
    return linhasOcorrencia(db::lerEm(kDoc, q.sql(), q.parametros()));
}

Linhas ocorrenciasDoErro(qint32 nrErro, int limite)
{
    db::Consulta q = consultaOcorrencias();
    // Sets no order: the rows come as the database gives them.
    q.add(QStringLiteral("AND A.NR_ERRO = ? LIMIT ?"), {nrErro, limite + 1});
    return linhasOcorrencia(db::lerEm(kDoc, q.sql(), q.parametros()));
}

// The procedure is reached through the step, so an error without a step also comes back without
// procedure, form, topic and subject. Gives nothing when no live error has that number.
std::optional<DetalheErro> lerErro(qint32 nrErro)
{
    const db::Resultado r = db::lerEm(
        kDoc,
        QStringLiteral("SELECT A.DT_EM, A.HR_EM, A.CUS, A.COD_ERRO, A.ERRO, A.QTDE, A.SPS, A.PSE, A.CMS, A.NR_DSIC, "
                       "B.NOME_MODULO, D.SEL, E.PRC, E.NOME_PROCEDIMENTO, E.CFS, C.FORMULARIO, F.TOP, F.NOME_TOPICO, "
                       "G.AST, G.ASSUNTO FROM ARVENTIS_ERRO A "
                       "LEFT JOIN ARVENTIS18_MODULO B ON B.CMS = A.CMS "
                       "LEFT JOIN arventis_doc_pse_processo D ON D.PSE = A.PSE "
                       "LEFT JOIN arventis_doc_ast_procedimento E ON E.PRC = D.PRC ")
            + kJuntasDoc + QStringLiteral("WHERE A.SIT_REG = 'E' AND A.NR_ERRO = ? LIMIT 1"),
        {nrErro});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    DetalheErro d;
    d.emissao = texto::lerDataBanco(l.texto(u"DT_EM"));
    d.hora = l.texto(u"HR_EM");
    d.cus = l.texto(u"CUS");
    d.codigo = l.texto(u"COD_ERRO");
    d.erro = l.texto(u"ERRO");
    d.qtde = l.texto(u"QTDE");
    d.lugar = lerLugar(l);
    d.nrDsic = l.texto(u"NR_DSIC");
    // A separate lookup, because the status texts are in the other database.
    d.status = textoStatus(l.texto(u"SPS"));
    return d;
}

// Nothing means an empty code or no live user with it. A live user whose name is NULL still gives
// a value.
std::optional<QString> nomeUsuario(const QString &cus)
{
    if (cus.isEmpty())
        return std::nullopt;
    const db::Resultado r = db::lerEm(
        kArventis, QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND CUS = ? LIMIT 1"),
        {codigoOuNulo(cus)});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"NOME");
}

// If several live users share the name, the lowest code is returned; 0 means none.
qint32 codigoUsuarioVivo(const QString &nome)
{
    const db::Resultado r = db::lerEm(
        kArventis,
        QStringLiteral("SELECT CUS FROM SIS_SRS_USUARIO WHERE SIT_REG = 'E' AND NOME = ? ORDER BY CUS LIMIT 1"),
        {nome});
    return r.vazio() ? 0 : static_cast<qint32>(r.primeira().inteiro(u"CUS"));
}

// Does not ask for SIT_REG 'E', so it also answers for a protocol that lerProtocolo would not
// show.
std::optional<qint32> tipoDoProtocolo(qint32 nrDsic)
{
    const db::Resultado r = db::lerEm(
        kDoc, QStringLiteral("SELECT IDtDSIC FROM ARVENTIS_DSIC WHERE NR_DSIC = ? LIMIT 1"), {nrDsic});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"IDtDSIC"));
}

// Reads without a lock, so the answer may be outdated by the time it is used; gerarPds repeats
// this search under its lock before inserting.
std::optional<qint32> protocoloDoPasso(qint32 pse, qint32 idt)
{
    const db::Resultado r = db::lerEm(
        kDoc,
        QStringLiteral("SELECT NR_DSIC FROM ARVENTIS_DSIC WHERE SIT_REG = 'E' AND PSE = ? AND IDtDSIC = ? "
                       "ORDER BY NR_DSIC LIMIT 1"),
        {pse, idt});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"NR_DSIC"));
}

std::optional<ProtocoloExibido> lerProtocolo(qint32 nrDsic)
{
    // Several errors can point at one protocol and would give one row each; the order and LIMIT 1
    // keep the one with the lowest NR_ERRO.
    const db::Resultado r = db::lerEm(
        kDoc,
        QStringLiteral("SELECT A.CMS, A.TITULO_DSIC, A.DESCRICAO_DSIC, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.PRC, A.SPS, "
                       "A1.NR_ERRO, B.NOME_MODULO, D.SEL, D.IDPSE, E.NOME_PROCEDIMENTO, C.CFS, C.FORMULARIO, F.TOP, "
                       "F.NOME_TOPICO, G.AST, G.ASSUNTO, H.STATUS_PROCESSO FROM ARVENTIS_DSIC A "
                       "LEFT JOIN ARVENTIS_ERRO A1 ON A1.NR_DSIC = A.NR_DSIC "
                       "LEFT JOIN ARVENTIS18_MODULO B ON B.CMS = A.CMS "
                       "LEFT JOIN arventis_doc_pse_processo D ON D.PSE = A.PSE "
                       "LEFT JOIN arventis_doc_ast_procedimento E ON E.PRC = D.PRC ")
            + kJuntasDoc
            + QStringLiteral("LEFT JOIN arventis_doc_pse_processo_status H ON H.IDPSE = D.IDPSE "
                             "WHERE A.SIT_REG = 'E' AND A.NR_DSIC = ? ORDER BY A1.NR_ERRO LIMIT 1"),
        {nrDsic});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    ProtocoloExibido p;
    p.nrErro = l.texto(u"NR_ERRO");
    p.emissao = texto::lerDataBanco(l.texto(u"DT_EM"));
    p.hora = l.texto(u"HR_EM");
    p.cus = l.texto(u"CUS");
    p.lugar = lerLugar(l);
    p.titulo = l.texto(u"TITULO_DSIC");
    p.descricao = l.texto(u"DESCRICAO_DSIC");
    p.idpse = l.texto(u"IDPSE");
    p.estadoProcesso = l.nulo(u"IDPSE") ? QString() : l.texto(u"STATUS_PROCESSO");
    p.status = textoStatus(l.texto(u"SPS"));
    // Reverses statusDaPrioridade: 947 gives priority 1. Any other status, such as that of a
    // closed protocol, leaves prioridade at its initial value.
    const qint64 sps = l.inteiro(u"SPS");
    if (sps >= 946 && sps <= 949)
        p.prioridade = static_cast<int>(sps - 946);
    return p;
}

// Turns a state's text into the IDPSE code that carimbarPasso stores; the lowest code wins on
// repeated texts.
std::optional<qint32> estadoDoTexto(const QString &texto)
{
    const db::Resultado r = db::lerEm(
        kDoc,
        QStringLiteral("SELECT IDPSE FROM arventis_doc_pse_processo_status WHERE SIT_REG = 'E' "
                       "AND STATUS_PROCESSO = ? ORDER BY IDPSE LIMIT 1"),
        {texto});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"IDPSE"));
}

// The check for an existing tie, the insert and the tie share one transaction. When existente is
// set, nothing was created and it holds the number already there.
Criacao gerarProtocolo(const NovoProtocolo &p, const QString &nrErro, Escritor *etapa)
{
    return db::emTransacao(kDoc, [&](db::Conexao &c) { return criarComVinculo(c, p, nrErro, etapa); });
}

Criacao gerarPds(const NovoProtocolo &p, const QString &idpse, QDate dataSessao, Escritor *etapa)
{
    return db::emTransacao(kDoc, [&](db::Conexao &c) {
        Criacao r;
        entrar(etapa, Escritor::Protocolo);
        // The step's row is the lock two workstations making its protocol meet on.
        c.consultar(QStringLiteral("SELECT PSE FROM arventis_doc_pse_processo WHERE PSE = ? FOR UPDATE"),
                    {codigoOuNulo(p.pse)});
        // Must come after the lock: a workstation that waited there then finds the protocol the
        // other one has just stored, instead of adding a second.
        const db::Resultado existente = c.consultar(
            QStringLiteral("SELECT NR_DSIC FROM ARVENTIS_DSIC WHERE SIT_REG = 'E' AND PSE = ? AND IDtDSIC = ? "
                           "ORDER BY NR_DSIC LIMIT 1"),
            {codigoOuNulo(p.pse), codigoOuNulo(p.idt)});
        if (!existente.vazio()) {
            r.existente = static_cast<qint32>(existente.primeira().inteiro(u"NR_DSIC"));
            return r;
        }
        r.nrDsic = inserirProtocolo(c, p);
        entrar(etapa, Escritor::Passo);
        // The step is stamped only when a protocol was really created; the early return above
        // leaves it untouched.
        carimbarPasso(c, p.pse, idpse, dataSessao);
        return r;
    });
}

// Stores a position on a protocol, creating the protocol first if k.criar is given. Protocol,
// position history, error and step are written in that order in one transaction, with etapa moved
// on before each.
Criacao concluirProtocolo(const Conclusao &k, Escritor *etapa)
{
    return db::emTransacao(kDoc, [&](db::Conexao &c) {
        Criacao r;
        if (k.criar) {
            r = criarComVinculo(c, *k.criar, k.nrErro, etapa);
            // The error already has a protocol, so the position is not stored there; the caller
            // gets its number instead.
            if (r.existente)
                return r;
        } else {
            // The text must hold a number, as toLongLong gives 0 for anything else.
            r.nrDsic = static_cast<qint32>(k.nrDsic.toLongLong());
        }
        const Posicao &p = k.posicao;
        entrar(etapa, Escritor::Protocolo);
        // Starting with SIT_REG lets each optional column follow with a leading comma, and leaves
        // a valid statement when none does. An empty description keeps the stored one.
        db::Consulta q(QStringLiteral("UPDATE ARVENTIS_DSIC SET SIT_REG = 'E'"));
        if (!p.descricao.isEmpty())
            q.add(QStringLiteral(", DESCRICAO_DSIC = ?"), {p.descricao.left(255)});
        // Adding sets the status from the priority, so 2 gives 948. Any other kind of position
        // leaves the status as it is.
        if (p.tipo == TipoPosicao::Adicionar)
            q.add(QStringLiteral(", SPS = ?"), {statusDaPrioridade(p.prioridade)});
        else if (p.tipo == TipoPosicao::Encerrar)
            q.add(QStringLiteral(", SPS = ?"), {kEncerrado});
        q.add(QStringLiteral("WHERE NR_DSIC = ?"), {r.nrDsic});
        c.executar(q);
        entrar(etapa, Escritor::Posicao);
        // A new row is added for each position, so earlier ones stay as history; the text is cut
        // to 255 characters.
        c.executar(QStringLiteral("INSERT INTO arventis_dsic_pds_arqposicao (NR_DSIC, POSICAO_DSIC, CUS, DT_EM, HR_EM, "
                                  "SIT_REG) VALUES (?, ?, ?, ?, ?, 'E')"),
                   {r.nrDsic, textoOuNulo(p.texto.left(255)), p.cus ? db::Valor(p.cus) : db::Valor::nulo(),
                    k.dataSessao.toString(u"yyyy-MM-dd"), db::horaBanco()});
        // Runs after a tie made above, so closing a protocol in the same step as creating it
        // replaces kErroVinculado with kEncerrado on the error.
        if (k.idt == QString::number(kCes) && !k.nrErro.isEmpty()) {
            entrar(etapa, Escritor::Erro);
            db::Consulta e(QStringLiteral("UPDATE ARVENTIS_ERRO SET SIT_REG = 'E'"));
            if (p.tipo == TipoPosicao::Encerrar)
                e.add(QStringLiteral(", SPS = ?"), {kEncerrado});
            e.add(QStringLiteral("WHERE NR_ERRO = ?"), {codigoOuNulo(k.nrErro)});
            c.executar(e);
        }
        entrar(etapa, Escritor::Passo);
        // Does nothing for an empty k.pse, although etapa already names the step's stage.
        carimbarPasso(c, k.pse, k.idpse, k.dataSessao);
        return r;
    });
}

} // namespace arv::servicos::dsic
