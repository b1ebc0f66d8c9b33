/*
 * Finds and stores the data of received cheques, and records XML instalments paid by cheque, in
 * the ARVENTIS database. The look-ups form a chain: a bank's trade name gives its number, that
 * number with the issuer's document gives an account key, and the key with a cheque number gives
 * what an earlier capture typed. A save writes the issuer's account first, because the cheque row
 * carries the key which that write yields. Both forms of the cheque save share one writer and
 * differ in who supplies the connection.
 */
#include "finance/ledger/cheque_captura_dados.h"

#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/leitura.h"
#include "core/db/passo_atual.h"
#include "core/db/unidade_trabalho.h"
#include "core/text/datas.h"

namespace arv::tesouraria {

namespace {

const QString kArventis = QStringLiteral("ARVENTIS");

// An empty optional and an invalid date both become NULL. Without the validity test an invalid
// QDate would format as empty text and reach the date column as such.
db::Valor dataOuNulo(const std::optional<QDate> &d)
{
    return d && d->isValid() ? db::Valor(d->toString(QStringLiteral("yyyy-MM-dd"))) : db::Valor::nulo();
}

db::Valor dinheiroOuNulo(const std::optional<texto::Dinheiro> &v)
{
    return v ? db::Valor(v->paraBanco()) : db::Valor::nulo();
}

// Zero is kept as a value: only an empty optional turns into NULL, so a code of 0 and a code not
// given remain distinct in the table.
db::Valor numeroOuNulo(const std::optional<qint32> &n)
{
    return n ? db::Valor(*n) : db::Valor::nulo();
}

std::optional<QDate> dataDoCampo(const db::Campo &c)
{
    if (!c)
        return std::nullopt;
    return texto::lerDataBanco(*c);
}

} // namespace

// Keeps the digits in their order, so "12.345.678/0001-95" becomes "12345678000195". The save
// stores this form in CPFCNPJ_CHQ and contaDoEmitente searches by it, so both must go on using
// this function or accounts already stored will no longer be found.
QString digitosDocumento(const QString &documento)
{
    QString d;
    for (QChar ch : documento)
        if (ch.isDigit())
            d += ch;
    return d;
}

std::optional<qint32> numeroDoBanco(const QString &fantasia)
{
    if (fantasia.isEmpty())
        return std::nullopt;
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT NR_BCO FROM FINZTR_BANCO_CENTRAL "
                                                     "WHERE SIT_REG = 'E' AND FANTASIA_BANCO = ? LIMIT 1"),
                                      {fantasia});
    // A bank listed without a number is answered like a bank not found, so the caller has one case
    // to handle.
    if (r.vazio() || r.primeira().nulo(u"NR_BCO"))
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"NR_BCO"));
}

std::optional<qint32> contaDoEmitente(const QString &documento, qint32 nrBanco)
{
    const QString digitos = digitosDocumento(documento);
    // A document with no digits identifies nobody, so the search ends here without a query.
    if (digitos.isEmpty())
        return std::nullopt;
    // One issuer can hold several accounts at the same bank, since the save tells accounts apart
    // by bank and account number. The ordering makes the choice repeatable: the lowest CTACHQ
    // wins.
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT CTACHQ FROM FIN_OPFI_CHQ_CTA_CADASTRO "
                                                     "WHERE SIT_REG = 'E' AND CPFCNPJ_CHQ = ? AND NR_BCO = ? "
                                                     "ORDER BY CTACHQ LIMIT 1"),
                                      {digitos, nrBanco});
    if (r.vazio())
        return std::nullopt;
    return static_cast<qint32>(r.primeira().inteiro(u"CTACHQ"));
}

std::optional<ChequeAnterior> chequeAnterior(qint32 ctachq, const QString &nrCheque)
{
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT CC_CHQ, AG_CHQ, CLIDESDE, TITULAR_CHQ, TP_CC, RGIE_CHQ, "
                                                     "NR_COMP FROM FIN_CHQ_CADCHEQUE "
                                                     "WHERE SIT_REG = 'E' AND NR_CHQ = ? AND CTACHQ = ? LIMIT 1"),
                                      {nrCheque, ctachq});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    // The fields are filled by position and the first six share one type, so swapping two of them,
    // here or in the struct, would still compile and put data under the wrong name.
    return ChequeAnterior{l.campo(u"CC_CHQ"),  l.campo(u"AG_CHQ"),   l.campo(u"TITULAR_CHQ"),
                          l.campo(u"TP_CC"),   l.campo(u"RGIE_CHQ"), l.campo(u"NR_COMP"),
                          dataDoCampo(l.campo(u"CLIDESDE"))};
}

std::optional<ClienteAntigo> clienteAntigo(qint32 crs)
{
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT RAZAO_SOCIAL, CPF, RG, CNPJ, IE, ENDERECO, NUMERO, "
                                                     "COMPLEMENTO FROM CLIENTE WHERE SIT_REG = 'E' AND CRS = ?"),
                                      {crs});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ClienteAntigo{l.campo(u"RAZAO_SOCIAL"), l.campo(u"CPF"),    l.campo(u"RG"),     l.campo(u"CNPJ"),
                         l.campo(u"IE"),           l.campo(u"ENDERECO"), l.campo(u"NUMERO"), l.campo(u"COMPLEMENTO")};
}

namespace {

// The account and then the cheque; `passo` is marked while the cheque is written.
qint32 gravarContaECheque(db::Conexao &conexao, const ChequeRecebido &q, const QDate &dataSessao,
                          const QString &horaCaptura, db::PassoAtual &passo)
{
    // Only the document of the holder's class is used. The account row gets NULL in the other
    // class's document column, even if the capture carried text for both.
    const QString documento = q.pessoaFisica ? q.CPF : q.CNPJ;
    const db::Valor sessao(dataSessao.toString(QStringLiteral("yyyy-MM-dd")));
    // A cheque without a payer leaves party type, party code and head office all NULL, while a
    // payer without a head office leaves only the last one NULL.
    const std::optional<qint32> tipo = q.pagador ? std::optional<qint32>(q.pagador->IDtRS) : std::nullopt;
    const std::optional<qint32> codigo = q.pagador ? std::optional<qint32>(q.pagador->CRS) : std::nullopt;
    const std::optional<qint32> matriz = q.pagador ? q.pagador->CMZ : std::nullopt;
    const QString tp = q.pessoaFisica ? QStringLiteral("F") : QStringLiteral("J");
    // Goes into the cheque's DIR column. A session date of 5 March 2024 and the time text "14:30"
    // give "05/03/2024-14:30"; a repeated capture replaces it.
    const QString carimbo = dataSessao.toString(QStringLiteral("dd/MM/yyyy")) + u'-' + horaCaptura;

    return db::emTransacao(conexao, [&](db::Conexao &c) {
        // An account met again (same bank and account number) only takes the date;
        // LAST_INSERT_ID then names the row that was there.
        c.executar(QStringLiteral("INSERT INTO FIN_OPFI_CHQ_CTA_CADASTRO (DT_CADE, CC_CHQ, TIPO_RS, cRS, CMZ, NR_BCO, "
                                  "NR_COMP, AG_CHQ, TP_CC, CPF_CHQ, RGIE_CHQ, CNPJ_CHQ, CPFCNPJ_CHQ, DDD, TEL_CHQ, "
                                  "END_CLIBALCAO, TITULAR_CHQ, CLIDESDE, SIT_REG) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E') "
                                  "ON DUPLICATE KEY UPDATE CTACHQ = LAST_INSERT_ID(CTACHQ), DT_ATUA = ?"),
                   {sessao, q.CC_CHQ, numeroOuNulo(tipo), numeroOuNulo(codigo), numeroOuNulo(matriz), q.NR_BCO,
                    db::textoOuNulo(q.NR_COMP), db::textoOuNulo(q.AG_CHQ), tp,
                    q.pessoaFisica ? db::textoOuNulo(q.CPF) : db::Valor::nulo(),
                    q.pessoaFisica ? db::textoOuNulo(q.RGIE_CHQ) : db::Valor::nulo(),
                    q.pessoaFisica ? db::Valor::nulo() : db::textoOuNulo(q.CNPJ),
                    db::textoOuNulo(digitosDocumento(documento)), db::textoOuNulo(q.DDD), q.TEL_CHQ,
                    db::textoOuNulo(q.END_CLIBALCAO), db::textoOuNulo(q.TITULAR_CHQ), dataOuNulo(q.clienteDesde),
                    sessao});
        // The key must be read before the cheque is inserted, because that insert can set a last
        // id of its own on the same connection.
        const auto ctachq = static_cast<qint32>(c.ultimoId());

        // The cheque keeps the account data typed with it, so a later capture of
        // the same cheque finds them again.
        const db::NoPasso no(passo, kProcGravarCheque, "GRAVAR_FIN_CHQ_CADCHEQUE");
        // When the cheque already exists, invoice, dates, amount and DIR are replaced, even by
        // NULL, and the row becomes live and 'A' again. The account columns are not in the update
        // list, so they keep what the first capture stored.
        c.executar(QStringLiteral("INSERT INTO FIN_CHQ_CADCHEQUE (CTACHQ, CC_CHQ, NR_CHQ, NR_FATURA, DT_CHQ, vCHQ, "
                                  "DT_VCTO, SIT_TITULO, SIT_REG, DIR, AG_CHQ, CLIDESDE, TITULAR_CHQ, TP_CC, RGIE_CHQ, "
                                  "NR_COMP) VALUES (?, ?, ?, ?, ?, ?, ?, 'A', 'E', ?, ?, ?, ?, ?, ?, ?) "
                                  "ON DUPLICATE KEY UPDATE NR_FATURA = VALUES(NR_FATURA), DT_CHQ = VALUES(DT_CHQ), "
                                  "vCHQ = VALUES(vCHQ), DT_VCTO = VALUES(DT_VCTO), SIT_TITULO = 'A', SIT_REG = 'E', "
                                  "DIR = VALUES(DIR)"),
                   {ctachq, q.CC_CHQ, q.NR_CHQ, numeroOuNulo(q.NR_FATURA), db::textoOuNulo(q.DT_CHQ),
                    dinheiroOuNulo(q.valor), dataOuNulo(q.vencimento), carimbo, db::textoOuNulo(q.AG_CHQ),
                    dataOuNulo(q.clienteDesde), db::textoOuNulo(q.TITULAR_CHQ), tp,
                    q.pessoaFisica ? db::textoOuNulo(q.RGIE_CHQ) : db::Valor::nulo(), db::textoOuNulo(q.NR_COMP)});
        return ctachq;
    });
}

} // namespace

qint32 gravarChequeRecebido(const ChequeRecebido &q, const QDate &dataSessao, const QString &horaCaptura)
{
    // The capture screen records a failure of the cheque row under that writer's own tag.
    db::PassoAtual passo;
    // The step marker is declared outside both calls and comPassos encloses the transaction, so a
    // failure reaches it after leaving emTransacao, with the marker still telling which step was
    // running.
    return db::comPassos(kFormularioCaptura, passo, [&] {
        return db::emTransacao(kArventis, [&](db::Conexao &c) {
            // Clears the marker at the start of the body, so a run never begins with the step of a
            // previous one.
            passo = {};
            return gravarContaECheque(c, q, dataSessao, horaCaptura, passo);
        });
    });
}

qint32 gravarChequeRecebido(db::Conexao &conexao, const ChequeRecebido &q, const QDate &dataSessao,
                            const QString &horaCaptura)
{
    // The shared writer needs a marker to set. This form does not go through comPassos, so dealing
    // with a failure belongs to the save that owns the connection.
    db::PassoAtual passo;
    return gravarContaECheque(conexao, q, dataSessao, horaCaptura, passo);
}

void gravarParcelaXml(const ParcelaXmlCheque &p)
{
    // Both keys default to 0 in ParcelaXmlCheque, so a request whose keys were never filled stops
    // here, before a transaction is opened.
    if (p.VNRXML <= 0 || p.ITEM <= 0)
        throw db::ErroBanco(QStringLiteral("XML instalment without its XML number or item"));
    // On an existing row nDup and dVenc are not touched, and OPFI takes the new value even when
    // that is NULL. The COALESCE columns behave differently: a row labelled "001/003" that is
    // saved again without a label keeps "001/003".
    db::executarEmTransacao(kArventis, [&](db::Conexao &c) {
        // The row of the XML and item takes what was given; a label, a date or a
        // value not given keeps what the row had.
        c.executar(QStringLiteral("INSERT INTO XML_COBRANCA_DETALHE (VNRXML, ITEM, nDup, dVenc, vDup, NR_PAR, DT_VCTO, "
                                  "fOpfi, OPFI, SPS, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E') "
                                  "ON DUPLICATE KEY UPDATE NR_PAR = COALESCE(VALUES(NR_PAR), NR_PAR), "
                                  "DT_VCTO = COALESCE(VALUES(DT_VCTO), DT_VCTO), vDup = COALESCE(VALUES(vDup), vDup), "
                                  "fOpfi = COALESCE(VALUES(fOpfi), fOpfi), OPFI = VALUES(OPFI), SPS = VALUES(SPS)"),
                   {p.VNRXML, p.ITEM, db::textoOuNulo(p.nDup), dataOuNulo(p.dVenc), dinheiroOuNulo(p.vDup),
                    db::textoOuNulo(p.NR_PAR), dataOuNulo(p.DT_VCTO), numeroOuNulo(p.fOpfi), numeroOuNulo(p.OPFI),
                    kStatusParcelaXmlLancada});
    });
}

// Searches by bank and account number, the pair by which the save recognises an account. The
// status is not filtered, because the save's duplicate-key rule meets a row whatever its status.
// Cheque data such as number, amount and due date stay as typed.
ChequeRecebido contaComoGravada(const ChequeRecebido &q)
{
    const db::Resultado r = db::lerEm(kArventis,
                                      QStringLiteral("SELECT AG_CHQ, NR_COMP, TITULAR_CHQ, TP_CC, CPF_CHQ, CNPJ_CHQ, "
                                                     "CPFCNPJ_CHQ, RGIE_CHQ, DDD, TEL_CHQ, END_CLIBALCAO "
                                                     "FROM FIN_OPFI_CHQ_CTA_CADASTRO WHERE NR_BCO = ? AND CC_CHQ = ?"),
                                      {q.NR_BCO, q.CC_CHQ});
    if (r.vazio())
        return q;
    const db::Linha &l = r.primeira();
    ChequeRecebido k = q;
    k.AG_CHQ = l.texto(u"AG_CHQ");
    k.NR_COMP = l.texto(u"NR_COMP");
    k.TITULAR_CHQ = l.texto(u"TITULAR_CHQ");
    k.pessoaFisica = l.texto(u"TP_CC") != u"J";
    // An account a chequebook registered keeps the document's digits only.
    const QString digitos = l.texto(u"CPFCNPJ_CHQ");
    // The digits stand in only when the document column is NULL and the class matches. With TP_CC
    // "F", CPF_CHQ NULL and CPFCNPJ_CHQ "12345678909", CPF becomes "12345678909" while CNPJ is
    // read from its own column.
    k.CPF = l.nulo(u"CPF_CHQ") && k.pessoaFisica ? digitos : l.texto(u"CPF_CHQ");
    k.CNPJ = l.nulo(u"CNPJ_CHQ") && !k.pessoaFisica ? digitos : l.texto(u"CNPJ_CHQ");
    k.RGIE_CHQ = l.texto(u"RGIE_CHQ");
    k.DDD = l.texto(u"DDD");
    k.TEL_CHQ = l.texto(u"TEL_CHQ");
    k.END_CLIBALCAO = l.texto(u"END_CLIBALCAO");
    return k;
}

} // namespace arv::tesouraria
