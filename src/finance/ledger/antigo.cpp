/*
 * Writes the rows of the older tables: cash-box movements and balance, pendencies and parties of
 * the settlement register, card receivables, slips, pre-invoices and title settlements. Most
 * writers are free functions that turn one filled struct into one statement on the caller's
 * connection and share no state, so the caller's transaction holds them together. Two open a
 * transaction themselves: the pendency insert and the inclusion of a client's party. The latter
 * inserts the party first and then links it, because the link needs the key that the insert
 * yields.
 */
#include "finance/ledger/antigo.h"

#include "core/db/conexao.h"
#include "core/db/passo_gravacao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/chaves.h"
#include "finance/ledger/insercao.h"
#include "finance/ledger/valores.h"

namespace arv::lancamentos {

namespace v = valores;
using texto::Dinheiro;

// Any other kind passes through unchanged. The cash-box insert uses this as a fallback when the
// caller gives no wording of its own.
QString operacaoDoCaixa(const QString &operacao)
{
    if (operacao == u"ESPECIAL" || operacao == u"ACERTO" || operacao == u"CREDITO C.CORRENTE")
        return QStringLiteral("VALE");
    return operacao;
}

// Accepts the raw kinds as well as the "VALE" that operacaoDoCaixa makes of them, so either form
// reaches the same column. Kinds outside the list, such as "CH.TER" or "CARTAO DEBITO", give an
// empty name and then just SALDO_ATUAL moves.
QString colunaDoSaldo(const QString &operacao)
{
    if (operacao == u"DINHEIRO")
        return QStringLiteral("DINHEIRO");
    if (operacao == u"CHEQUE")
        return QStringLiteral("CHEQUE");
    if (operacao == u"CARTAO CREDITO" || operacao == u"CARTAO")
        return QStringLiteral("CARTAO");
    if (operacao == u"ESPECIAL" || operacao == u"ACERTO" || operacao == u"CREDITO C.CORRENTE" || operacao == u"VALE")
        return QStringLiteral("VALE");
    return {};
}

// The insert is built column by column, so its text depends on what the movement holds. The amount
// goes to vSAQUE or to vDEPO by the `saque` flag, and the other column is not named at all. The
// balance is not touched here: that is the work of GRAVAR_FIN_CTACXA_SALDO.
qint32 GRAVAR_FIN_CTACXA(db::Conexao &c, const MovimentoCaixa &m)
{
    // "CH.TER" is another holder's cheque paid out of the cash box.
    const bool cheque = (m.operacao == u"CHEQUE" || m.operacao == u"CH.TER") && !m.NR_CHQ.isEmpty();
    Insercao i(QStringLiteral("FIN_CTACXA"));
    i.com(QStringLiteral("CONTA_INTERNA"), db::textoOuNulo(m.contaInterna))
        .codigo(QStringLiteral("NR_OPCXA"), m.NR_OPCXA)
        .com(QStringLiteral("DT_MOVE"), v::data(m.data))
        .texto(QStringLiteral("RAZAO_SOCIAL"), m.razaoSocial, 150)
        .texto(QStringLiteral("ESPECIE_RS"), m.especie, 60)
        .com(QStringLiteral("TIPO_RS"), db::textoOuNulo(m.tipoRazao))
        .codigo(QStringLiteral("CRS"), m.CRS)
        .dinheiro(m.saque ? QStringLiteral("vSAQUE") : QStringLiteral("vDEPO"), m.valor)
        .codigo(QStringLiteral("NR_FATURA"), m.NR_FATURA);
    // The bill column enters the statement just for movements that have a bill.
    if (m.NR_DUPLICATA)
        i.codigo(QStringLiteral("NR_DUPLICATA"), m.NR_DUPLICATA);
    i.com(QStringLiteral("DOCUMENTO"), v::texto(m.documento, 60))
        .com(QStringLiteral("OBSERVACAO"), v::texto(m.observacao, 255))
        .com(QStringLiteral("OPERACAO_FINANCEIRA"),
             db::textoOuNulo(m.operacaoFinanceira.isEmpty() ? operacaoDoCaixa(m.operacao) : m.operacaoFinanceira))
        .com(QStringLiteral("NR_CHQ"), cheque ? db::Valor(m.NR_CHQ) : db::Valor::nulo());
    // The detail columns only when they hold something, so older rows keep their NULLs.
    const DetalheCaixa &d = m.detalhe;
    i.texto(QStringLiteral("CONTA_CORRENTE"), d.contaCorrente, 30)
        .texto(QStringLiteral("NR_BOLETO"), d.NR_BOLETO, 20)
        .texto(QStringLiteral("FANTASIA_BANCO"), d.fantasiaBanco, 60)
        .texto(QStringLiteral("NR_BCO"), d.NR_BCO, 10);
    // A card receipt must name the column even with an empty text, so it goes round the text
    // helper and cuts to the same 30 characters itself.
    if (d.cartaoMesmoVazio)
        i.com(QStringLiteral("CARTAO_CREDITO"), db::Valor(d.cartao.left(30)));
    else
        i.texto(QStringLiteral("CARTAO_CREDITO"), d.cartao, 30);
    if (d.dataCheque.isValid())
        i.com(QStringLiteral("DT_CHQ"), d.dataCheque.toString(QStringLiteral("dd/MM/yyyy")));
    i.texto(QStringLiteral("CC_CHQ"), d.contaChequeRecebido, 20)
        .texto(QStringLiteral("CONTA_CHQ"), d.contaCheque, 20)
        .texto(QStringLiteral("AG_CHQ"), d.agencia, 20)
        .texto(QStringLiteral("CPFCNPJ_CHQ"), d.cpfCnpj, 20)
        .texto(QStringLiteral("RGIE_CHQ"), d.rgIe, 20)
        .texto(QStringLiteral("TEL_CHQ"), d.telefone, 20)
        .texto(QStringLiteral("TITULAR_CHQ"), d.titular, 100)
        .texto(QStringLiteral("END_CLIBALCAO"), d.endereco, 150)
        .texto(QStringLiteral("NR_COMP"), d.praca, 10)
        .texto(QStringLiteral("TP_CC"), d.tipoConta, 1)
        .com(QStringLiteral("SIT_CXA"), QStringLiteral("E"))
        .com(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    return i.inserir(c);
}

// The amount is added with its sign, so lowering the balance takes a negative value. For 50.00 in
// "CHEQUE" the statement adds 50.00 to SALDO_ATUAL and to CHEQUE; for "CH.TER" it adds to
// SALDO_ATUAL alone. A result of 0 tells the caller that no open balance was found.
qint64 GRAVAR_FIN_CTACXA_SALDO(db::Conexao &c, const QString &contaInterna, Dinheiro valor, const QString &operacao)
{
    const QString coluna = colunaDoSaldo(operacao);
    // The column name comes from the fixed list of colunaDoSaldo.
    const QString extra = coluna.isEmpty() ? QString() : QStringLiteral(", ") + coluna + QStringLiteral(" = ") + coluna
            + QStringLiteral(" + ?");
    // The values follow the question marks in order: the total, then the kind's column when there
    // is one, then the account for the WHERE.
    db::Parametros p{valor.paraBanco()};
    if (!coluna.isEmpty())
        p.push_back(valor.paraBanco());
    p.push_back(contaInterna);
    // With several open balances for the account, the one with the lowest NR_OPCXA takes the
    // amount.
    return c.executar(QStringLiteral("UPDATE FIN_CTACXA_SALDO SET SALDO_ATUAL = SALDO_ATUAL + ?") + extra
                          + QStringLiteral(" WHERE CONTA_INTERNA = ? AND SIT_CXA = 'A' ORDER BY NR_OPCXA LIMIT 1"),
                      p);
}

qint32 GRAVAR_FIN_AF_PDCIA(db::Conexao &c, const PendenciaAcerto &p)
{
    qint32 numero = 0;
    db::executarEmTransacao(c, [&](db::Conexao &cx) {
        // The counter is advanced on the connection of this same transaction, together with the
        // row that uses the number.
        numero = p.NR_PDCIA ? *p.NR_PDCIA : db::GERAR_NUMERO(cx, QStringLiteral("PENDENCIA"));
        // The number is the row's key. A number met again (given twice, or taken meanwhile by a
        // program that does not use the counter) is an error that undoes the whole save: skipping
        // it would lose the pending item while the save reports success.
        const bool credito = p.TPAF == u"CREDITO";
        // A title of 100.00 gives a credit vFATURA and vFATURAMO of 100.00 with the three debit
        // columns NULL; a debit gets the reverse. A credit with valorDePendencia set fills both
        // groups with 100.00.
        const std::optional<Dinheiro> fatura = credito ? p.valorTitulo : std::nullopt;
        const std::optional<Dinheiro> duplicata = credito && !p.valorDePendencia ? std::nullopt : p.valorTitulo;
        // `fatura` is bound twice and `duplicata` three times, once per column that holds the same
        // value. A new column must keep the list, the marks and the values in step.
        cx.executar(QStringLiteral("INSERT INTO FIN_AF_PDCIA (NR_PDCIA, NR_FATURA, NR_DUPLICATA, RAZAO_SOCIAL, "
                                   "DT_EM, DT_VCTO, vPENDENCIA, vRECEITAMOEDA, MOEDA_ORIGINAL, CFMO, vRECEITA, vFATURA, "
                                   "vFATURAMO, vDUPLICATA, VALOR_PENDENCIA, vDUPLICATAMO, MOEDA_PADRAO, CFMP, TPAF, "
                                   "CAF, CAR, SIT_TITULO, SIT_REG) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'A', 'E')"),
                    {numero, v::codigo(p.NR_FATURA), v::codigo(p.NR_DUPLICATA), db::textoOuNulo(p.razaoSocial),
                     v::data(p.emissao), v::data(p.vencimento), v::dinheiro(p.valor), v::dinheiro(p.valorMoeda),
                     db::textoOuNulo(p.moedaOriginal), v::taxa(p.CFMO),
                     credito ? v::dinheiro(p.valor) : db::Valor::nulo(), v::dinheiro(fatura), v::dinheiro(fatura),
                     v::dinheiro(duplicata), v::dinheiro(duplicata), v::dinheiro(duplicata),
                     db::textoOuNulo(p.moedaPadrao), v::taxa(p.CFMP), p.TPAF, v::codigo(p.CAF), v::codigo(p.CAR)});
    });
    return numero;
}

// This reads without a lock, so the answer can be stale by the time the user acts on it;
// incluirCadastroAcerto therefore asks again before it writes.
bool clienteSemCadastroAcerto(db::Conexao &c, qint32 crsCliente)
{
    const db::Resultado r = c.consultar(QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = ?"), {crsCliente});
    if (r.vazio())
        return false;
    return r.primeira().inteiro(u"CAF") == 0;
}

// Inserts the party flagged as a client ('S' in TCLI, 'N' in the other three flags). It does not
// link the client row: GRAVAR_CLIENTE must follow with the key returned here.
qint32 GRAVAR_FIN_AF_CADACERTO(db::Conexao &c, const QString &razaoSocial, qint32 crsCliente, const QString &classe,
                               const QDate &dataSessao)
{
    c.executar(QStringLiteral("INSERT INTO FIN_AF_CADACERTO (RAZAO_SOCIAL, COD_CLI, DT_EM, TCLI, TFOR, TFUN, TFAB, CLASSE, "
                              "SIT_AF) VALUES (?, ?, ?, 'S', 'N', 'N', 'N', ?, 'E')"),
               {db::textoOuNulo(razaoSocial.left(100)), crsCliente, v::data(dataSessao), db::textoOuNulo(classe)});
    return static_cast<qint32>(c.ultimoId());
}

// Overwrites whatever CAF the client has, so the caller must have checked under lock that it has
// none.
void GRAVAR_CLIENTE(db::Conexao &c, qint32 crsCliente, qint32 caf)
{
    c.executar(QStringLiteral("UPDATE CLIENTE SET CAF = ? WHERE CRS = ?"), {caf, crsCliente});
}

void incluirCadastroAcerto(qint32 crsCliente, const QString &razaoSocial, const QString &classe,
                           const QDate &dataSessao)
{
    // Each writer's failure goes out under the posting screen's tag of that writer.
    db::PassoDaGravacao passo(0);
    // The whole transaction runs inside the step object, and each of the two writers runs under
    // its own tag, so a failure can be told apart by writer.
    passo.salvar([&] {
        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
            // Checked again under the client's lock: two windows never give one client two parties.
            const db::Resultado r =
                c.consultar(QStringLiteral("SELECT CAF FROM CLIENTE WHERE CRS = ? FOR UPDATE"), {crsCliente});
            // Leaving here ends the transaction without a write: either the client does not exist
            // or it already has a party.
            if (r.vazio() || r.primeira().inteiro(u"CAF") != 0)
                return;
            const qint32 caf = passo.em(QStringLiteral("F-0434-00033"), QStringLiteral("GRAVAR_FIN_AF_CADACERTO"), [&] {
                return GRAVAR_FIN_AF_CADACERTO(c, razaoSocial, crsCliente, classe, dataSessao);
            });
            passo.em(QStringLiteral("F-0434-00034"), QStringLiteral("GRAVAR_CLIENTE"), [&] { GRAVAR_CLIENTE(c, crsCliente, caf); });
        });
    });
}

// Invoice, fee and net value are worked out for a single payment or for instalments by "LOJA";
// with more than one instalment by another party all three stay NULL. A value of 300.00 in 3 by
// "LOJA" gives an invoice of 100.00; at a rate of 2 percent the fee is 2.00 and the net 98.00.
void GRAVAR_FIN_CTACCDEBITOCREDITO(db::Conexao &c, const CartaoReceber &k)
{
    using texto::Arredondamento;
    // Anything other than "PARCELADO" counts as a single payment here, an empty type included.
    const bool aVista = k.tipoCredito != u"PARCELADO";
    std::optional<Dinheiro> fatura, adm, liquido;
    if (k.parcelas <= 1) {
        fatura = k.valor;
    } else if (k.parceladoPor == u"LOJA") {
        fatura = k.valor.dividido(k.parcelas, Arredondamento::MetadeParaCima);
    }
    if (fatura) {
        adm = fatura->percentual(k.taxaAdministradora, Arredondamento::MetadeParaCima);
        // The net is taken from the fee already rounded, so fee and net always add up to the
        // invoice value.
        liquido = *fatura - *adm;
    }
    db::Valor parceladoPor = db::Valor(k.parceladoPor);
    if (aVista)
        parceladoPor = k.aVistaEmParceladoPor ? db::Valor(QStringLiteral("A VISTA")) : db::Valor::nulo();
    // A kind that is neither of the two card operations leaves this empty.
    QString operacao;
    if (k.operacao == u"CARTAO CREDITO")
        operacao = QStringLiteral("CREDITO");
    else if (k.operacao == u"CARTAO DEBITO")
        operacao = QStringLiteral("DEBITO");
    // The fee column's name is one of two literals chosen by the enum. The number of marks is the
    // same either way, so one list of values serves both forms.
    c.executar(QStringLiteral("INSERT INTO FIN_CTACCDEBITOCREDITO (CARTAO_CREDITO, CONTA_CORRENTE, DT_EM, DT_VCTO, "
                              "TIPO_CREDITO, PARCELADO_POR, NR_PAR, NOME_ADMINISTRADORA, RAZAO_SOCIAL, TIPO_RS, "
                              "ESPECIE_RS, CRS, vFATURA, ")
                   + (k.colunaTaxa == CartaoReceber::ColunaTaxa::VALOR_ADM ? QStringLiteral("VALOR_ADM")
                                                                            : QStringLiteral("vADM"))
                   + QStringLiteral(", vLIQUIDO, NR_FATURA, NR_ORPAG, OPERACAO, SIT_CARTAO, SIT_CXA, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'CLIENTE', ?, ?, ?, ?, ?, ?, ?, ?, 'E', 'E', 'E')"),
               {db::textoOuNulo(k.cartao), db::textoOuNulo(k.contaCorrente), v::data(k.emissao), v::data(k.vencimento),
                db::textoOuNulo(k.tipoCredito), parceladoPor,
                k.tipoCredito == u"A VISTA" ? 0 : k.parcela, db::textoOuNulo(k.administradora),
                db::textoOuNulo(k.razaoSocial), db::textoOuNulo(k.especie), v::codigo(k.CRS), v::dinheiro(fatura),
                v::dinheiro(adm), v::dinheiro(liquido), v::codigo(k.NR_FATURA), db::textoOuNulo(k.NR_ORPAG),
                db::textoOuNulo(operacao)});
}

qint32 GRAVAR_FIN_RECEITA_RELFAT(db::Conexao &c, const PreFatura &p, const db::Sessao &s)
{
    // The number comes from the counter on the caller's connection, and the row is inserted under
    // that number rather than under a key from the insert.
    const qint32 nr = db::GERAR_NUMERO(c, QStringLiteral("PREFATURA"));
    // No discount or surcharge, the default currency, nothing transported (freight mode 9).
    const db::DataHoraBanco agora = db::dataHoraBanco();
    c.executar(QStringLiteral("INSERT INTO FIN_RECEITA_RELFAT (NR_FAT, CCSP, NR_RECEITA, DT_VCTO, vRECEITA, vDESC, vACRE, "
                              "cMO, CFMO, vVDA, vSERV, ModFrete, cFRETE, vENTREGA, CUS, DT_EM, HR_EM, SPS, SIT_REG) "
                              "VALUES (?, ?, ?, ?, ?, 0, 0, 1, 1, NULL, NULL, 9, NULL, NULL, ?, ?, ?, ?, 'E')"),
               {nr, v::codigo(p.CCSP), p.NR_RECEITA, v::data(p.vencimento), v::dinheiro(p.valor), v::usuario(s),
                agora.data, agora.hora, v::codigo(p.SPS)});
    return nr;
}

// Without a number, or with 0, it inserts a slip and returns the new key. With a number it updates
// just the fields that are set, leaving the others and the slip's bill as stored. The given number
// is returned without checking that a live slip was matched.
qint32 GRAVAR_FIN_OPFI_BOLETO(db::Conexao &c, const BoletoPago &b, const db::Sessao &s)
{
    if (!b.NR_BOLETO || *b.NR_BOLETO == 0) {
        const db::DataHoraBanco agora = db::dataHoraBanco();
        c.executar(QStringLiteral("INSERT INTO FIN_OPFI_BOLETO (IDtBOLETO, NR_DUPLICATA, DT_PAGO, vPago, vMulta, vJuros, "
                                  "vDesc, CUS, DT_EM, HR_EM, SIT_REG) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"),
                   {v::codigo(b.NR_DUPLICATA), v::data(b.pagamento), v::dinheiro(b.vPago), v::dinheiro(b.vMulta),
                    v::dinheiro(b.vJuros), v::dinheiro(b.vDesc), v::usuario(s), agora.data, agora.hora});
        return static_cast<qint32>(c.ultimoId());
    }
    // The state is set to the value the WHERE already demands. This gives the SET list a first
    // item, so each optional column can start with a comma and a request with no fields is still a
    // valid statement.
    db::Consulta u(QStringLiteral("UPDATE FIN_OPFI_BOLETO SET SIT_REG = 'E'"));
    if (b.pagamento.isValid())
        u.add(QStringLiteral(", DT_PAGO = ?"), {v::data(b.pagamento)});
    if (b.vPago)
        u.add(QStringLiteral(", vPago = ?"), {v::dinheiro(b.vPago)});
    if (b.vMulta)
        u.add(QStringLiteral(", vMulta = ?"), {v::dinheiro(b.vMulta)});
    if (b.vJuros)
        u.add(QStringLiteral(", vJuros = ?"), {v::dinheiro(b.vJuros)});
    if (b.vDesc)
        u.add(QStringLiteral(", vDesc = ?"), {v::dinheiro(b.vDesc)});
    u.add(QStringLiteral("WHERE NR_BOLETO = ? AND SIT_REG = 'E'"), {*b.NR_BOLETO});
    c.executar(u);
    return *b.NR_BOLETO;
}

void GRAVAR_FIN_DESPESA_NFFATURA(db::Conexao &c, qint32 NR_DESPESA, const QString &mDF, const QString &NR_DF,
                                 const QDate &DT_DF)
{
    // The model is compared as exact text; anything but "55" or "99" keeps this NULL.
    db::Valor tipo = db::Valor::nulo();
    if (mDF == u"55")
        tipo = db::Valor(1);
    else if (mDF == u"99")
        tipo = db::Valor(2);
    c.executar(QStringLiteral("INSERT INTO fin_despesa_nffatura (NR_DESPESA, mDFat, NR_NFFat, DT_NFFat, SIT_REG) "
                              "VALUES (?, ?, ?, ?, 'E')"),
               {v::codigoOuNulo(NR_DESPESA), tipo, v::texto(NR_DF, 20), v::data(DT_DF)});
}

// One insert serves three callers' column sets. A settlement of 80.00 goes to VALOR_BAIXA with
// Colunas::Valor, to vBAIXA with Colunas::v and to vPAGO with Colunas::Pago; its date goes to
// DT_PAGO in the last case and to DT_BAIXA in the others.
qint32 GRAVAR_RELBAIXA(db::Conexao &c, const RegistroBaixa &r)
{
    // Inside this function `v` is a flag, not the namespace alias. It is true for Colunas::Pago
    // too, since that set shares vTITULO.
    const bool v = r.colunas != RegistroBaixa::Colunas::Valor;
    const bool pago = r.colunas == RegistroBaixa::Colunas::Pago;
    Insercao i(QStringLiteral("fin_conta_opcx_baixa"));
    i.com(r.tipoTitulo == RegistroBaixa::Titulo::Fatura ? QStringLiteral("NR_FATURA") : QStringLiteral("NR_DUPLICATA"),
          r.titulo)
        .com(QStringLiteral("BAIXA"), r.BAIXA);
    if (r.CE)
        i.com(QStringLiteral("CE"), *r.CE);
    if (r.valorTitulo)
        i.dinheiro(v ? QStringLiteral("vTITULO") : QStringLiteral("VALOR_TITULO"), *r.valorTitulo);
    // Shared by the open row, which always keeps the party and dates, and by the settled row,
    // which keeps them on request.
    const auto parte = [&] {
        i.texto(QStringLiteral("RAZAO_SOCIAL"), r.razaoSocial, 150)
            .texto(QStringLiteral("TIPO_RS"), r.tipoRS, 30)
            .texto(QStringLiteral("ESPECIE_RS"), r.especie, 60)
            .codigo(QStringLiteral("CRS"), r.CRS)
            .data(QStringLiteral("DT_EM"), r.emissao)
            .data(QStringLiteral("DT_VCTO"), r.vencimento);
    };
    // An open title is stored as 'A' with a live 'E' row, a settled one as 'F' in both columns.
    // With SemEstado neither branch runs, so the row gets no state, party, dates or settled value
    // from here.
    if (r.estado == RegistroBaixa::Estado::Aberto) {
        parte();
        i.com(QStringLiteral("SIT_TITULO"), QStringLiteral("A")).com(QStringLiteral("SIT_REG"), QStringLiteral("E"));
    } else if (r.estado == RegistroBaixa::Estado::Baixado) {
        if (r.parteAoBaixar)
            parte();
        i.dinheiro(pago ? QStringLiteral("vPAGO") : v ? QStringLiteral("vBAIXA") : QStringLiteral("VALOR_BAIXA"),
                   r.valorBaixa)
            .data(pago ? QStringLiteral("DT_PAGO") : QStringLiteral("DT_BAIXA"), r.pagamento)
            .com(QStringLiteral("SIT_TITULO"), QStringLiteral("F"))
            .com(QStringLiteral("SIT_REG"), QStringLiteral("F"));
    }
    return i.inserir(c);
}

} // namespace arv::lancamentos
