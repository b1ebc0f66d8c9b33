/*
 * Ties a posting to the instalment rows of a received XML. One function updates the rows that
 * exist or inserts a single one, another creates the whole series for an XML that has none, and
 * both look and write inside one transaction so that the decision and the change belong together.
 * The due-date check only reads, and answers with a notice to show rather than stopping anything.
 */
#include "finance/ledger/xml_cobranca.h"

#include "core/db/conexao.h"
#include "core/db/unidade_trabalho.h"
#include "finance/ledger/parcelas.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

namespace v = valores;

namespace {

// Written to SPS only when existing rows are updated; inserir leaves that column out.
constexpr qint32 kStatusParcelaLancada = 729;

// The bound values must keep the order of the column list. Two due dates go in: dVenc from the XML
// and DT_VCTO from the posting.
void inserir(db::Conexao &c, const ParcelaXml &p, const db::Valor &valor, const db::Valor &item, const QString &rotulo,
             const Lancamento &l)
{
    c.executar(QStringLiteral("INSERT INTO XML_COBRANCA_DETALHE (VNRXML, nDup, dVenc, vDup, ITEM, NR_PAR, DT_VCTO, fOpfi, "
                              "OPFI, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
               {p.VNRXML, db::textoOuNulo(p.nDup), v::data(p.dVenc), valor, item, db::textoOuNulo(rotulo),
                v::data(l.vencimento), v::codigo(l.fOPFI), v::codigo(l.OPFI)});
}

} // namespace

QString GRAVAR_XML_COBRANCA_DETALHE(db::Conexao &c, const ParcelaXml &p, const texto::Dinheiro &valorLancamento,
                                    const Lancamento &l, std::optional<int> parcelas, const QString &rotuloAtual)
{
    QString rotulo = rotuloAtual;
    db::executarEmTransacao(c, [&](db::Conexao &cx) {
        // Set again inside the body, so that the label depends on this run alone should the body
        // be run more than once.
        rotulo = rotuloAtual;
        // Only existence matters, hence LIMIT 1; FOR UPDATE keeps the row found locked until the
        // transaction ends.
        const bool temLinhas = !cx.consultar(QStringLiteral("SELECT VNRXML FROM XML_COBRANCA_DETALHE WHERE VNRXML = ? "
                                                            "LIMIT 1 FOR UPDATE"),
                                             {p.VNRXML})
                                    .vazio();
        if (!temLinhas) {
            inserir(cx, p, v::dinheiro(valorLancamento), p.item ? db::Valor(*p.item) : db::Valor::nulo(), rotulo, l);
            // Leaves the transaction body only; the function then returns the caller's label
            // unchanged.
            return;
        }
        // The posting's count, as the screen holds it, names the instalment.
        rotulo = parcelas ? rotuloParcela(1, *parcelas) : QStringLiteral("999");
        // Built piece by piece, each column added together with its value so that markers and
        // values stay in step. A missing due date or fOPFI leaves its column as stored, whereas
        // OPFI is written even when it is NULL.
        db::Consulta u(QStringLiteral("UPDATE XML_COBRANCA_DETALHE SET NR_PAR = ?"), {rotulo});
        if (p.dVenc.isValid())
            u.add(QStringLiteral(", DT_VCTO = ?"), {v::data(p.dVenc)});
        u.add(QStringLiteral(", vDup = ?"), {v::dinheiro(p.vDup ? *p.vDup : valorLancamento)});
        if (l.fOPFI)
            u.add(QStringLiteral(", fOPFI = ?"), {*l.fOPFI});
        u.add(QStringLiteral(", OPFI = ?, SPS = ? WHERE VNRXML = ?"),
              {v::codigo(l.OPFI), kStatusParcelaLancada, p.VNRXML});
        if (p.item)
            u.add(QStringLiteral("AND ITEM = ?"), {*p.item});
        cx.executar(u);
    });
    return rotulo;
}

QString GERAR_XML_COBRANCA_DETALHE(db::Conexao &c, const ParcelaXml &p, const texto::Dinheiro &valorLancamento,
                                   const Lancamento &l, std::optional<int> parcelas)
{
    QString rotulo;
    db::executarEmTransacao(c, [&](db::Conexao &cx) {
        rotulo.clear();
        // A single existing row is enough to leave the XML alone, and the label returned is then
        // empty.
        if (!cx.consultar(QStringLiteral("SELECT VNRXML FROM XML_COBRANCA_DETALHE WHERE VNRXML = ? LIMIT 1 FOR UPDATE"),
                          {p.VNRXML})
                 .vazio())
            return;
        // Worked out once and written to each row; it is not divided by the number of instalments.
        const db::Valor valor = v::dinheiro(p.vDup ? p.vDup : std::optional<texto::Dinheiro>(valorLancamento));
        const int n = parcelas.value_or(0);
        // A count of 3 inserts items 1 to 3 labelled 001/003 to 003/003 and returns the last
        // label; without a count nothing is inserted and the label stays empty.
        for (int i = 1; i <= n; ++i) {
            rotulo = rotuloParcela(i, n);
            inserir(cx, p, valor, i, rotulo, l);
        }
    });
    return rotulo;
}

std::optional<db::Aviso> VERIFICAR_PRAZOFATURA(db::Conexao &c, qint32 VNRXML, const QDate &base, const Lancamento &l)
{
    const int n = l.TPAR;
    if (n < 2)
        return std::nullopt;
    const std::optional<PrazoParcelas> prazo = lerPrazo(c, l.pOPFI, l.prazo);
    // Ordered by ITEM so that row k meets term k; the limit of 6 matches the bound of the loop
    // below.
    const db::Resultado r = c.consultar(
        QStringLiteral("SELECT dVenc FROM XML_COBRANCA_DETALHE WHERE VNRXML = ? ORDER BY ITEM LIMIT 6"), {VNRXML});
    for (int k = 0; k < n && k < 6; ++k) {
        // A date missing on one side is empty text: missing on both sides counts as equal, missing
        // on one side raises the notice. With a base of 10/01/2024 and a term of 30 days this
        // becomes 09/02/2024, and an XML date of 10/02/2024 would differ.
        QString ordem;
        if (prazo && prazo->dias[static_cast<size_t>(k)])
            ordem = base.addDays(*prazo->dias[static_cast<size_t>(k)]).toString(QStringLiteral("dd/MM/yyyy"));
        const QString xml = k < r.linhas() ? v::dataDoBanco(r[k].campo(u"dVenc")).toString(QStringLiteral("dd/MM/yyyy"))
                                           : QString();
        if (xml != ordem)
            return db::Aviso{QStringLiteral(" A DATA DE VENCIMENTO DO DOCUMENTO FISCAL ==> ") + xml
                                 + QStringLiteral(" <=== E DIFERENTE DA DATA DA ORDEM DE COMPRA ==> ") + ordem
                                 + QStringLiteral("<== PORTANTO VERIFIQUE A ORDEM DE COMPRA SE O PRAZO DE PAGAMENTO "
                                                  "FOI INFORMADO CORRETAMENTE"),
                             {}, db::Aviso::Icone::Nenhum};
    }
    return std::nullopt;
}

} // namespace arv::lancamentos
