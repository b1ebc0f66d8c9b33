/*
 * Checks, stores and reads service providers in SIS_RS_PSSERVICO, and supplies the lists and
 * search conditions used with them. Insert and update build their columns through one shared
 * routine, then work inside a transaction: lock the party type, look for the document on another
 * provider, check the postal code, and only then write. Expected refusals come back as a
 * GravacaoPrestador result, while database errors are thrown. An insert also adds the participant
 * row in the same transaction, so both are stored or neither is. The reading functions take live
 * rows, those with SIT_REG 'E', except textoOcupado, which looks at rows in any state.
 */
#include "finance/registrations/party_registries/prestador_dados.h"

#include "parties/registries/cadastro_razao_dados.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/consultas_validacao.h"
#include "core/records/tipos_parte.h"

namespace arv::cadastros {

namespace {

const QString kConexao = QStringLiteral("ARVENTIS");
// The provider screen and its participant writer, as the error registry knows them.
constexpr qint32 kFormularioPrestador = 525;
constexpr int kGravarParticipante = 74;

using db::codigoOuNulo;
using db::textoOuNulo;

// Dates travel as ISO text, so 5 March 2024 becomes "2024-03-05"; a missing date becomes NULL.
db::Valor dataOuNula(const std::optional<QDate> &d)
{
    return d ? db::Valor(d->toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo();
}

// The identifier columns by class: a company keeps CNPJ and IE, a person CPF
// and RG, a foreigner none of them.
struct Identificadores {
    db::Valor CNPJ, CPF, IE, RG;
};
Identificadores identificadores(const DadosPrestador &d)
{
    // All four start as NULL and the class fills its own pair. Since an update writes all four, a
    // provider changed from company to person loses the stored CNPJ and IE instead of keeping both
    // sets.
    Identificadores i{db::Valor::nulo(), db::Valor::nulo(), db::Valor::nulo(), db::Valor::nulo()};
    if (classeJuridica(d.classe)) {
        i.CNPJ = textoOuNulo(d.CNPJ);
        i.IE = textoOuNulo(d.IE);
    } else if (d.classe == u"PESSOA FISICA") {
        i.CPF = textoOuNulo(d.CPF);
        i.RG = textoOuNulo(d.RG);
    }
    return i;
}

// Column names with their values, in the order of the statement.
struct Colunas {
    // The two lists grow together through por, so the nth name always belongs to the nth bound
    // value. Adding to one alone would shift values into the wrong columns.
    QStringList nomes;
    db::Parametros valores;
    void por(const char *nome, db::Valor v)
    {
        nomes << QString::fromLatin1(nome);
        valores.push_back(std::move(v));
    }
};

// What the insert and every update write alike.
void colunasDescritivas(const DadosPrestador &d, const QString &fantasia, Colunas &col)
{
    const Identificadores id = identificadores(d);
    col.por("RAZAO_SOCIAL", textoOuNulo(d.RAZAO_SOCIAL));
    col.por("FANTASIA", textoOuNulo(fantasia));
    col.por("ETIQUETA", textoOuNulo(d.ETIQUETA));
    col.por("IDcep", codigoOuNulo(d.IDcep));
    col.por("NUMERO", textoOuNulo(d.NUMERO));
    col.por("COMPLEMENTO", textoOuNulo(d.COMPLEMENTO));
    col.por("CCE", codigoOuNulo(d.CCE));
    col.por("COND", codigoOuNulo(d.COND));
    col.por("CLASSE", letraClasse(d.classe));
    col.por("CNPJ", id.CNPJ);
    col.por("CPF", id.CPF);
    col.por("IE", id.IE);
    col.por("RG", id.RG);
    col.por("indIEDest", codigoOuNulo(d.indIEDest));
    // The phone boxes are stored as shown, an empty mask too.
    col.por("TELEFONE", d.TELEFONE);
    col.por("FAX", d.FAX);
    col.por("EMAIL", textoOuNulo(d.EMAIL));
    col.por("CONTATO_PRINCIPAL", textoOuNulo(d.CONTATO_PRINCIPAL));
    col.por("DT_NIVER", dataOuNula(d.DT_NIVER));
    col.por("cATUA", codigoOuNulo(d.cATUA));
    col.por("cATCOM", codigoOuNulo(d.cATCOM));
}

// One placeholder for each value: 3 gives "?, ?, ?" and 0 gives an empty text.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// The refusal when another provider holds the document; empty when none does.
QString recusaDocumento(db::Conexao &c, const DocumentoPrestador &doc, std::optional<qint64> exceto)
{
    // Left unset for a new provider, so no row is excepted; an update passes its own key, or the
    // row would be refused for its own document.
    std::optional<qint32> fora;
    if (exceto)
        fora = static_cast<qint32>(*exceto);
    const texto::Checagem r = db::checarCnpjCpfExistente(c, 0, 0, kTipoPrestador, doc.tipoPessoa, doc.numero, fora);
    return r.ok ? QString() : r.mensagem;
}

} // namespace

// The class letter is the eighth character, index 7: "PESSOA JURIDICA" gives "J" and "PESSOA
// FISICA" gives "F". A text shorter than eight characters gives an empty string.
QString letraClasse(const QString &classe)
{
    return classe.size() >= 8 ? classe.mid(7, 1) : QString();
}

// Accepts the full class name as well as the single letter that letraClasse derives from it.
bool classeJuridica(const QString &classe)
{
    return classe == u"PESSOA JURIDICA" || classe == u"J";
}

// Picks the document that must be unique for the class. Any other class has none, and the callers
// then skip both the lock and the check.
std::optional<DocumentoPrestador> documentoDoPrestador(const DadosPrestador &d)
{
    if (classeJuridica(d.classe))
        return DocumentoPrestador{QStringLiteral("PESSOA JURIDICA"), d.CNPJ};
    if (d.classe == u"PESSOA FISICA")
        return DocumentoPrestador{QStringLiteral("PESSOA FISICA"), d.CPF};
    return std::nullopt;
}

// Builds the statement first, then runs the checks and writes in one transaction. Both refusals
// return before the first write, so a refused provider leaves no row behind.
GravacaoPrestador inserirPrestador(db::Conexao &c, const DadosPrestador &d, qint32 cus, const QDate &dataSessao)
{
    const QString hoje = dataSessao.toString(QStringLiteral("yyyy-MM-dd"));
    Colunas col;
    col.por("IDcRS", codigoOuNulo(d.IDcRS));
    col.por("IDtRS", codigoOuNulo(d.IDtRS));
    // A new row keeps the first 20 letters of the trade name.
    colunasDescritivas(d, d.FANTASIA.left(20), col);
    col.por("DT_ATUA", hoje);
    col.por("DT_UCTO", hoje);
    // A user code of 0 means no user and is stored as NULL.
    col.por("CUS", cus == 0 ? db::Valor::nulo() : db::Valor(cus));
    col.por("DT_EM", hoje);
    col.por("HR_EM", db::horaBanco());
    col.por("SPS", db::Valor::nulo());
    col.por("SIT_REG", QStringLiteral("E"));
    const QString insercao = QStringLiteral("INSERT INTO SIS_RS_PSSERVICO (") + col.nomes.join(QStringLiteral(", "))
                             + QStringLiteral(") VALUES (") + marcas(col.nomes.size()) + u')';
    const std::optional<DocumentoPrestador> doc = documentoDoPrestador(d);
    // Tells the catch block below whether the participant insert was the statement running when an
    // error came. It lives outside the transaction body so that it outlasts it.
    bool naListaDeParticipantes = false;
    try {
        return db::emTransacao(c, [&](db::Conexao &cx) {
            // Set again on entry, so the flag speaks of this run of the body alone.
            naListaDeParticipantes = false;
            if (doc) {
                // Saves of one document queue here: the second sees the first's row.
                db::travarTipoParte(cx, kTipoPrestador);
                // Must come after the lock: checked before it, two saves of one document could
                // both find it free.
                const QString recusa = recusaDocumento(cx, *doc, std::nullopt);
                if (!recusa.isEmpty())
                    return GravacaoPrestador{GravacaoPrestador::Resultado::Recusado, 0, recusa};
            }
            // The postal code stored is held until the commit; one deleted meanwhile is not stored.
            if (!db::cepAindaCadastrado(cx, d.IDcep))
                return GravacaoPrestador{GravacaoPrestador::Resultado::CepAusente, 0, QString()};
            cx.executar(insercao, col.valores);
            // The key of this very insert, never the table's last one.
            const qint64 crs = cx.ultimoId();
            // This needs a second statement because the row's own key is not known until the
            // insert has run.
            if (d.IDcRS.toInt() == 3) // a head office is its own head office
                cx.executar(QStringLiteral("UPDATE SIS_RS_PSSERVICO SET CMZ = ? WHERE CRS = ?"),
                            {static_cast<long long>(crs), static_cast<long long>(crs)});
            // Raised just before the participant insert and lowered right after, so a later
            // failure, at the commit for instance, is not blamed on it.
            naListaDeParticipantes = true;
            cx.executar(QStringLiteral("INSERT INTO SIS_RS_PARTICIPANTE (IDtRS, CRS, SIT_REG) VALUES (?, ?, 'E')"),
                        {codigoOuNulo(d.IDtRS), static_cast<long long>(crs)});
            naListaDeParticipantes = false;
            return GravacaoPrestador{GravacaoPrestador::Resultado::Gravado, crs, QString()};
        });
    } catch (const db::ErroBanco &e) {
        // Any other database error goes on unchanged.
        if (!naListaDeParticipantes)
            throw;
        // The participant writer has a tag of its own; it logs under the provider writer's name.
        throw db::FalhaDoPasso(e, kFormularioPrestador, kGravarParticipante, QStringLiteral("GRAVAR_SIS_RS_PSSERVICO"));
    }
}

// Rewrites the descriptive columns of a live row. The trade name is stored whole here, and the
// caller can turn the document check off, which also spares the lock.
GravacaoPrestador atualizarPrestador(db::Conexao &c, const DadosPrestador &d, bool conferirDocumento)
{
    Colunas col;
    colunasDescritivas(d, d.FANTASIA, col);
    // Each name becomes "NAME = ?" in the order of the values, so the two lists still match.
    QStringList sets;
    for (const QString &n : col.nomes)
        sets << n + QStringLiteral(" = ?");
    // Every change clears the status.
    const QString atualizacao = QStringLiteral("UPDATE SIS_RS_PSSERVICO SET ") + sets.join(QStringLiteral(", "))
                                + QStringLiteral(", SPS = NULL WHERE CRS = ? AND SIT_REG = 'E'");
    db::Parametros valores = col.valores;
    // The key goes last because its placeholder, in the WHERE clause, follows all those of the SET
    // list.
    valores.push_back(codigoOuNulo(d.CRS));
    const std::optional<DocumentoPrestador> doc = conferirDocumento ? documentoDoPrestador(d) : std::nullopt;
    return db::emTransacao(c, [&](db::Conexao &cx) {
        if (doc) {
            db::travarTipoParte(cx, kTipoPrestador);
            const QString recusa = recusaDocumento(cx, *doc, d.CRS.toLongLong());
            if (!recusa.isEmpty())
                return GravacaoPrestador{GravacaoPrestador::Resultado::Recusado, 0, recusa};
        }
        // A postal code other than the row's own must still be registered.
        const std::optional<QString> atual =
            cx.valor(QStringLiteral("SELECT IDcep FROM SIS_RS_PSSERVICO WHERE CRS = ?"), {codigoOuNulo(d.CRS)});
        // If the row holds postal code 1200 and the form sends 1200, it passes even when that code
        // has since been deleted; sending 1300 makes cepAindaCadastrado decide. An empty code is
        // never taken as unchanged and goes to that check too.
        if (!(atual && !d.IDcep.isEmpty() && *atual == d.IDcep) && !db::cepAindaCadastrado(cx, d.IDcep))
            return GravacaoPrestador{GravacaoPrestador::Resultado::CepAusente, 0, QString()};
        const qint64 n = cx.executar(atualizacao, valores);
        // A count of 0 does not tell the two cases apart, so the row is looked up again within the
        // same transaction; if it is still live, the save counts as done.
        if (n == 0) {
            // Gone, or unchanged: only a row that is no longer live counts as gone.
            const bool viva = !cx.consultar(QStringLiteral("SELECT CRS FROM SIS_RS_PSSERVICO WHERE CRS = ? AND "
                                                           "SIT_REG = 'E'"),
                                            {codigoOuNulo(d.CRS)})
                                   .vazio();
            if (!viva)
                return GravacaoPrestador{GravacaoPrestador::Resultado::Perdido, 0, QString()};
        }
        return GravacaoPrestador{GravacaoPrestador::Resultado::Gravado, d.CRS.toLongLong(), QString()};
    });
}

// An early answer for the screen, taken without the lock. Another workstation may store the
// document right afterwards, which is why inserirPrestador checks again under the lock.
QString documentoOcupado(const DocumentoPrestador &documento, std::optional<qint64> exceto)
{
    db::Conexao c = db::ABRIR_CONEXAO(kConexao);
    return recusaDocumento(c, documento, exceto);
}

// A column name cannot be bound as a value, so it goes through exigirIdentificador, while the text
// itself is bound. There is no filter on SIT_REG, so a deleted provider's text still counts as
// taken.
bool textoOcupado(const QString &coluna, const QString &texto, std::optional<qint64> exceto)
{
    db::Consulta q(QStringLiteral("SELECT CRS FROM SIS_RS_PSSERVICO WHERE ") + db::exigirIdentificador(coluna)
                       + QStringLiteral(" = ?"),
                   {texto});
    if (exceto)
        q.add(QStringLiteral("AND CRS <> ?"), {static_cast<long long>(*exceto)});
    // Added last, since the optional exception belongs to the WHERE clause; one row is enough to
    // answer.
    q.add(QStringLiteral("LIMIT 1"));
    return !db::lerEm(kConexao, q.sql(), q.parametros()).vazio();
}

// Returns nothing when the provider is missing or no longer live. The left joins keep a provider
// that has no field of work or activity, with those names NULL, and they still name a field or
// activity whose own row was deleted.
std::optional<PrestadorLido> lerPrestador(qint64 crs)
{
    const db::Resultado r = db::lerEm(
        kConexao,
        QStringLiteral("SELECT A.ETIQUETA, A.CLASSE, A.CNPJ, A.IE, A.CPF, A.RG, A.indIEDest, A.DT_UCTO, A.DT_NIVER, "
                       "A.SPS, T.cATUA, T.NOME_ATUACAO, V.cATCOM, V.NOME_ATIVIDADE FROM SIS_RS_PSSERVICO A "
                       "LEFT JOIN SIS_RS_ATUA T ON T.cATUA = A.cATUA "
                       "LEFT JOIN SIS_RS_ATUA_ATIVIDADE V ON V.cATCOM = A.cATCOM "
                       "WHERE A.CRS = ? AND A.SIT_REG = 'E'"),
        {static_cast<long long>(crs)});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    PrestadorLido p;
    p.ETIQUETA = l.campo(u"ETIQUETA");
    p.CLASSE = l.campo(u"CLASSE");
    p.CNPJ = l.campo(u"CNPJ");
    p.IE = l.campo(u"IE");
    p.CPF = l.campo(u"CPF");
    p.RG = l.campo(u"RG");
    p.indIEDest = l.campo(u"indIEDest");
    p.cATUA = l.campo(u"cATUA");
    p.NOME_ATUACAO = l.campo(u"NOME_ATUACAO");
    p.cATCOM = l.campo(u"cATCOM");
    p.NOME_ATIVIDADE = l.campo(u"NOME_ATIVIDADE");
    p.DT_UCTO = l.data(u"DT_UCTO");
    p.DT_NIVER = l.data(u"DT_NIVER");
    p.SPS = l.campo(u"SPS");
    return p;
}

namespace {

// Turns rows into name and code pairs in the order of the query. Both column names must appear in
// the SELECT of the caller.
std::vector<ItemLista> itens(const db::Resultado &r, QStringView nome, QStringView codigo)
{
    std::vector<ItemLista> v;
    for (const db::Linha &l : r)
        v.push_back({l.texto(nome), l.inteiro(codigo)});
    return v;
}

} // namespace

// Sorting by code after the name keeps entries of equal name in a fixed order. Rows without a name
// are left out, as the list would show them blank.
std::vector<ItemLista> atuacoes()
{
    return itens(db::lerEm(kConexao, QStringLiteral("SELECT NOME_ATUACAO, cATUA FROM SIS_RS_ATUA WHERE SIT_REG = 'E' "
                                                    "AND NOME_ATUACAO IS NOT NULL ORDER BY NOME_ATUACAO, cATUA")),
                 u"NOME_ATUACAO", u"cATUA");
}

// Only the register types marked 'S' in CAD_FOR are offered.
std::vector<ItemLista> tiposCadastro()
{
    return itens(db::lerEm(kConexao, QStringLiteral("SELECT CADASTRO, IDcRS FROM SIS_RS_IDCADASTRO WHERE SIT_REG = 'E' "
                                                    "AND CAD_FOR = 'S' AND CADASTRO IS NOT NULL ORDER BY CADASTRO, IDcRS")),
                 u"CADASTRO", u"IDcRS");
}

// The activities hang on a field of work, so this list has to be read again whenever another field
// is chosen.
std::vector<ItemLista> atividades(qint64 cATUA)
{
    return itens(db::lerEm(kConexao,
                           QStringLiteral("SELECT NOME_ATIVIDADE, cATCOM FROM SIS_RS_ATUA_ATIVIDADE WHERE SIT_REG = 'E' "
                                          "AND cATUA = ? AND NOME_ATIVIDADE IS NOT NULL ORDER BY NOME_ATIVIDADE, cATCOM"),
                           {static_cast<long long>(cATUA)}),
                 u"NOME_ATIVIDADE", u"cATCOM");
}

// The pieces begin with AND and use the alias A, so the query they join must already have a WHERE
// clause and call the provider table A.
db::Consulta condicaoPrestador(const QString &criterio, const QString &valor)
{
    // The field of work and the activity are this register's; every other
    // criterion is the registries' own.
    if (criterio != u"ATUAÇÃO" && criterio != u"ATIVIDADE")
        return partes::condicaoCriterio(criterio, valor);
    db::Consulta c;
    // An empty value adds no condition, so the search is not narrowed.
    if (valor.isEmpty())
        return c;
    c.add(criterio == u"ATUAÇÃO" ? QStringLiteral("AND A.cATUA = ?") : QStringLiteral("AND A.cATCOM = ?"),
          {codigoOuNulo(valor)});
    return c;
}

} // namespace arv::cadastros
