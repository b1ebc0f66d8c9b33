/*
 * Runs the order checks against a real test database: each data row describes an order numbered
 * 500, the test body writes it to the tables, calls CONSISTIR_STATUS_OS for one process step and
 * compares the verdict, its text, title and icon, and the order number returned. Two smaller tests
 * call OBTER_VALOR_SERVICO and chaveOsDoTexto directly. The tables are the shared state: init()
 * empties them before each row, while the status texts written once in initTestCase() stay.
 * gravar() clears the tables again before it writes, so prices, controls or protocols a test adds
 * must come after it.
 */
#include "checks/ordens_servico.h"

#include "apoio_verificacoes.h"

#include <optional>

using namespace arv;
using namespace arv::teste;
using namespace arv::verificacoes;

using Talvez = std::optional<int>;
// Lets an optional number travel as a QTest column and come back through QFETCH, as the dias
// column of pendentes_data() does.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The number under which gravar() writes its order, and the one an admitted row normally expects
// back. The messages that name an order spell it out as 500, so changing it here means changing
// those literals too.
constexpr qint32 kOs = 500;
// The session company passed to each check. pendentes() also writes a day limit for company 2,
// which must not count for this one.
constexpr qint32 kEmpresa = 1;
// A step code for which a found order is simply admitted, so the verdict shows the result of the
// lookup alone.
constexpr qint32 kSemRegra = 5555;
// A fixed session date, so the ages in pendentes() and the dates in its messages do not depend on
// the day the tests run.
const QDate kHoje(2024, 5, 20);

// Despite its length this is a title, not a message: rows pass it as titulo, and preco_data()
// takes it as its default.
const QString kAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO-VER PROCESSO");
// These literals are expected values, spelling and spacing included. A word corrected here alone
// would no longer match the text the check gives.
const QString kNaoLocalizada = QStringLiteral(
    "ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS INFORMADOS - POR FAVOR "
    "VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR INFORMAR AO SEU SUPERVISOR , SE FOR ORDEM DE "
    "SERVIÇO INTERNO (OIP) SOLICITE AO DEPARTAMENTO RESPONSAVEL A EMISSAO DA ORDEM  ,PARA OUTROS TIPOS DE SERVIÇOS "
    "FAVOR VERIFICAR COM O RECEBIMENTO(DEREC)");
// Ends in ">> " because the rows append the status text, as in kSupervisor + st(300), which gives
// "... >> STATUS 300".
const QString kSupervisor =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO SUPERVISOR TECNICO >> ");
const QString kNaoRefereOrcamento =
    QStringLiteral("ORDEM DE SERVIÇO - NÃO REFERE SE AO ORÇAMENTO ,POR UTILIZE O PROCESSO CORRETO DE ESTORNO");
// Expected when the return protocol has no head office (CMZ null) and also when there is no return
// protocol at all.
const QString kPrecoSemMatriz = QStringLiteral(
    "ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR PARA O PRODUTO EM RELAÇÃO A REFERIDA CCSP E CLIENTE INFORMADO ,"
    "POR FAVOR VERIFIQUE OS PSE >> ");
// Expected for the same lack of a price when the return protocol names a head office, as with
// client 300 and CMZ 301.
const QString kPrecoComMatriz = QStringLiteral(
    "ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O PRODUTO EM RELAÇÃO A REFERIDA CCSP E "
    "CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PSE >> CADASTRO VALORES CONTRATO ");

// Status texts "STATUS <code>", except 431, which has none.
QString st(int sps)
{
    // The null string for 431 matches initTestCase(), which removes that row from ztr_status. A
    // message that quotes this status then ends right after its separator.
    return sps == 431 ? QString() : QStringLiteral("STATUS ") + QString::number(sps);
}

// An empty optional becomes SQL NULL, which is not the same as 0: a null cmz means no head office
// in the row.
db::Valor talvez(Talvez v)
{
    return v ? db::Valor(*v) : db::Valor::nulo();
}

db::Valor texto(const QString &t)
{
    // Tests for null, not for empty: QString() is stored as NULL, while a QString holding "" would
    // be stored as text.
    return t.isNull() ? db::Valor::nulo() : db::Valor(t);
}

// The order 500 with what its rules read; sps empty: no position row.
struct Ordem {
    // The default is a plain live order at status 300, so a row states only what it changes. Empty
    // means gravar() writes nothing to os_arquivo_posicao, not a NULL status.
    Talvez sps = 300;
    // "E" marks a live record and "X" a deleted one, in this table and in the others that carry
    // SIT_REG here.
    QString sitReg = QStringLiteral("E");
    // Stored on the order as NULL when empty. Several steps treat no code differently from a code
    // such as 11: 322 at 221 admits the first and refuses the second.
    Talvez ccsp = {};
    // Has an effect only together with ccsp, because the account row is keyed by that code.
    QString classe = {};  // CS of the statistics code's account; null: no account row
    QString sitItem = QStringLiteral("OK");
    // The step written to os_disponivel, from which 9305 and 9310 tell a failure analysis (204)
    // from a supervisor's process (2070).
    Talvez pseAnterior = {};
    Talvez contaReparo = {}; // cCSF of its one outside-repair control
    // Asked for by the second of the product's two part numbers only. The first keeps 'N', so the
    // check has to look beyond one part number to see it.
    bool checklist = false;
    // A checklist asked for by a part number the product register deleted.
    bool checklistApagado = false;
    // Must lie between 7000 and 7999, the range limpar() deletes. A product outside it would
    // survive into the next row and be inserted again.
    int produto = 7001;
    // Its return protocol: client, head office, the client's billing basis.
    Talvez crs = {};
    // Written only along with crs, since both sit on the same return protocol row. The same holds
    // for tfop, which needs the client as its key.
    Talvez cmz = {};
    Talvez tfop = {};
    bool tfopApagado = false; // the billing terms deleted on the finance record
    // Empty stores NULL in cFamProd, the case that refuses an order whose client is billed by
    // family.
    Talvez familia = 1;
    // The product found in place of the registered one, kept in os_arquivo_restricao. It matters
    // when sitItem is "DIVERGENTE": the price is then looked up for this product.
    Talvez produtoDivergente = {};
};

void limpar()
{
    // ztr_status is left out on purpose of this list's role: its texts are written once per run
    // and later rows still quote them.
    for (const char *t : {"OS", "os_arquivo_posicao", "OSZTR_CONTA", "os_ctrlepf", "os_arquivo_restricao",
                          "os_disponivel", "OS_ARQUIVO_SERVICO", "fiscal_lfrelretorno", "fiscal_arqlf_nfe_proprio",
                          "sis_rs_cliente_financeiro_fatserv", "adm_contrato", "FIN_TABVALCONTRATO", "fin_tabvalserv",
                          "os_orca"})
        executar(QStringLiteral("DELETE FROM ") + QLatin1StringView(t));
    // Only the products of the test range go, so other rows of the product register are kept.
    executar(QStringLiteral("DELETE FROM SIS_PRODUTO_PNCLIENTE WHERE CODPROD BETWEEN 7000 AND 7999"));
    executar(QStringLiteral("DELETE FROM SIS_PRODUTO WHERE CODPROD BETWEEN 7000 AND 7999"));
}

// Writes the least an order needs, without serials or internal control, so it cannot be found by
// the keys gravar() gives to order 500. Product 7001 is named but not created here.
void ordemSimples(qint32 nr, Talvez sps, const QString &sitReg = QStringLiteral("E"))
{
    executar(QStringLiteral("INSERT INTO OS (NR_OS, CODPROD, SIT_REG) VALUES (?, 7001, ?)"), {nr, sitReg});
    if (sps)
        executar(QStringLiteral("INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (?, ?)"), {nr, *sps});
}

// Turns one Ordem into rows. It wipes the tables first, so it must be the first write of a test:
// calling it after gravarPrecos() or pendente() would lose what they stored.
void gravar(const Ordem &o)
{
    limpar();
    executar(QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, NOME_PRODUTO, cFamProd) VALUES (?, 'PRODUTO', ?)"),
             {o.produto, talvez(o.familia)});
    // Two part numbers for one product, with the checklist flag on PN-2 alone.
    executar(QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, CHKLIST) VALUES ('PN-1', ?, 'N'), "
                            "('PN-2', ?, ?)"),
             {o.produto, o.produto, o.checklist ? QStringLiteral("S") : QStringLiteral("N")});
    // A deleted part number that still says 'S'. The audit by batch must ignore it, otherwise the
    // order would be refused for needing an individual checklist.
    if (o.checklistApagado)
        executar(QStringLiteral("INSERT INTO SIS_PRODUTO_PNCLIENTE (PN_CLIENTE, CODPROD, CHKLIST, SIT_REG) "
                                "VALUES ('PN-MORTO', ?, 'S', 'X')"),
                 {o.produto});
    // The control P000123 and the serials SP-1 and SC-1 are the values chaves_data() searches for.
    // The two serials differ so that a search in the wrong column finds nothing.
    executar(QStringLiteral("INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, "
                            "SIT_REG) VALUES (?, ?, 'P000123', 'SP-1', 'SC-1', ?, ?, ?)"),
             {kOs, o.produto, talvez(o.ccsp), texto(o.sitItem), o.sitReg});
    if (o.sps)
        executar(QStringLiteral("INSERT INTO os_arquivo_posicao (NR_OS, SPS) VALUES (?, ?)"), {kOs, *o.sps});
    // Without a class no account row is written, although the order keeps its code. The rows named
    // "without account" depend on this.
    if (o.ccsp && !o.classe.isNull())
        executar(QStringLiteral("INSERT INTO OSZTR_CONTA (CCSP, NOME_CCSP, CS) VALUES (?, 'CONTA', ?)"),
                 {*o.ccsp, o.classe});
    if (o.pseAnterior)
        executar(QStringLiteral("INSERT INTO os_disponivel (NR_OS, PSE) VALUES (?, ?)"), {kOs, *o.pseAnterior});
    // The control number is fixed at 10. linhasRepetidas() leaves contaReparo empty and inserts
    // its own controls 10 and 20.
    if (o.contaReparo)
        executar(QStringLiteral("INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_OS, cCSF) VALUES (10, ?, ?)"),
                 {kOs, *o.contaReparo});
    // The return protocol is what links the order to its client. Without it a price cannot be
    // found even for a product that has one, as the row "no return protocol" shows.
    if (o.crs) {
        executar(QStringLiteral("INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, CRS, CMZ) VALUES (1, ?, ?, ?)"),
                 {kOs, *o.crs, talvez(o.cmz)});
        if (o.tfop)
            executar(QStringLiteral("INSERT INTO sis_rs_cliente_financeiro_fatserv (CRS, TFOP, SIT_REG) VALUES (?, ?, ?)"),
                     {*o.crs, *o.tfop, o.tfopApagado ? QStringLiteral("X") : QStringLiteral("E")});
    }
    if (o.produtoDivergente)
        executar(QStringLiteral("INSERT INTO os_arquivo_restricao (NR_OS, CODPROD_DIV) VALUES (?, ?)"),
                 {kOs, *o.produtoDivergente});
}

// Prices of the products 7001 (priced), 7002 (a row without value), 7004 (zero)
// for the client 300 (contract 41) and the head office 301 (contract 42).
void gravarPrecos()
{
    // The deleted row of 99.00 stands beside the live 50.00 for the same code and product, so a
    // lookup that forgets SIT_REG could return the wrong price. NULL and 0 are kept apart because
    // the audit admits the first and refuses the second.
    executar(QStringLiteral("INSERT INTO fin_tabvalserv (CCSP, CODPROD, vSERV, SIT_REG) VALUES "
                            "(11, 7001, 50.00, 'E'), (11, 7001, 99.00, 'X'), (11, 7002, NULL, 'E'), (11, 7004, 0, 'E')"));
    // Contract 42 belongs to client 302 under head office 301. An order of client 300 with CMZ 301
    // can therefore reach it only through the head office. Contract 43 is a deleted one of client
    // 300.
    executar(QStringLiteral("INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, SIT_REG) VALUES "
                            "(41, 17, 300, NULL, 'E'), (42, 17, 302, 301, 'E'), (43, 17, 300, NULL, 'X')"));
    // The price under contract 43 is itself live, so only the deleted contract keeps 88.00 from
    // being chosen. The row for code 12 has no contract, as that code is priced by product alone.
    executar(QStringLiteral("INSERT INTO FIN_TABVALCONTRATO (NR_CTRATO, CCSP, CODPROD, vSERV, SIT_REG) VALUES "
                            "(NULL, 12, 7001, 60.00, 'E'), (41, 17, 7001, 70.00, 'E'), (42, 17, 7001, 80.00, 'E'), "
                            "(43, 17, 7001, 88.00, 'E')"));
    // Order 500 has a live budget of 90.00. The budget of order 501 is deleted and must count as
    // none.
    executar(QStringLiteral("INSERT INTO os_orca (NR_OS, vSERV, SIT_REG) VALUES (500, 90.00, 'E'), (501, 1.00, 'X')"));
}

// Adds the four columns that conferirVereditoDaLinha() compares. Call it after the test's own
// columns: QTest takes a row's values in column order, and the rows stream these four last.
void colunasDoVeredito()
{
    QTest::addColumn<bool>("admitido");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<int>("icone");
}

// Asks about order 500 by its number, on the fixed date and for the session company, so that the
// step is the one thing that varies.
RespostaOs porNumero(qint32 pse)
{
    return CONSISTIR_STATUS_OS(pse, ChaveOs::Os, QString::number(kOs), kHoje, kEmpresa);
}

// Writes day limits to the CONFARV database, not to the one the orders live in. limpar() does not
// reach them; init() clears that table separately.
void configurarDias(qint32 empresa, int svem, int ivem, const QString &sitReg = QStringLiteral("E"))
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("CONFARV"));
    c.executar(QStringLiteral("INSERT INTO confarv_ctrlprod (cRSS, Dias_Svem, Dias_Ivem, SIT_REG) VALUES (?, ?, ?, ?)"),
               {empresa, svem, ivem, sitReg});
}

// An order waiting at a status with its live return protocol and own NF-e.
void pendente(qint32 nr, int sps, const QDate &emissao, int nf)
{
    // The order number also serves as NR_FISCAL, which ties the order's return protocol to the
    // NF-e whose issue date gives the protocol its age.
    ordemSimples(nr, sps);
    executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (?, ?, ?)"),
             {nr, nf, emissao.toString(Qt::ISODate)});
    executar(QStringLiteral("INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, SIT_REG) VALUES (?, ?, 'E')"), {nr, nr});
}

} // namespace

// Must stand at global scope and after the complete struct, because the macro specialises a Qt
// template. It lets regras_data() and preco_data() carry an Ordem as a column.
Q_DECLARE_METATYPE(Ordem)

class tst_VerificacoesOrdensServico : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test. A row that expects "STATUS n" in a message needs its
    // status in this list; admitted rows at others, such as 235 or 271, quote no text and do
    // without.
    void initTestCase()
    {
        for (int sps : {200, 201, 202, 203, 210, 220, 221, 229, 230, 231, 236, 250, 251, 299, 300, 303, 315, 318, 328,
                        329, 350, 360, 385, 388, 400, 402, 420, 425, 430, 450, 451, 452, 458, 459, 590, 597, 598, 600,
                        601, 700})
            textoDoStatus(sps, st(sps));
        // Removes the text for 431 in case the test database holds one, so that st(431) being null
        // is true of the table as well.
        executar(QStringLiteral("DELETE FROM ztr_status WHERE SPS = 431"));
    }

    // Qt Test calls this before each data row, so no row sees the orders of another.
    // valorServico() relies on it, since it writes prices without calling gravar().
    void init()
    {
        limpar();
        banco().executarScript(QStringLiteral("confarv"), QStringLiteral("DELETE FROM confarv_ctrlprod"));
    }

    // Each process step's rows, at the statuses and values around their bounds.
    void regras_data()
    {
        // The columns fix the order in which the helpers below stream their values: step, order,
        // expected number, then the verdict.
        QTest::addColumn<int>("pse");
        QTest::addColumn<Ordem>("ordem");
        QTest::addColumn<int>("nrOs");
        colunasDoVeredito();
        const auto ok = [](const char *nome, int pse, const Ordem &o, int nr = kOs) {
            QTest::newRow(nome) << pse << o << nr << true << QString() << QString() << 0;
        };
        // A refused row expects order number 0, even where the order was found and its message
        // quotes it.
        const auto nao = [](const char *nome, int pse, const Ordem &o, const QString &texto,
                            const QString &titulo = {}, int icone = kSemIcone) {
            QTest::newRow(nome) << pse << o << 0 << false << texto << titulo << icone;
        };
        // Takes the order by value, so the change stays in the copy returned.
        const auto com = [](Ordem o, auto mudar) {
            mudar(o);
            return o;
        };
        const auto em = [](int sps) {
            Ordem o;
            o.sps = sps;
            return o;
        };
        const auto apagada = [](int sps) {
            Ordem o;
            o.sps = sps;
            o.sitReg = QStringLiteral("X");
            return o;
        };
        // No position row at all. The ordinary lookup misses such an order, while steps 1456 and
        // 4495 admit it.
        Ordem semPosicao;
        semPosicao.sps = std::nullopt;
        // Sets the code but leaves classe null, so these orders have no account row.
        const auto ccsp = [](int sps, Talvez c) {
            Ordem o;
            o.sps = sps;
            o.ccsp = c;
            return o;
        };

        // The lookup: live and below 600, except for the steps that see every order.
        ok("no rule", kSemRegra, em(300));
        // 600 is the first status the ordinary lookup leaves out. The order exists, yet the answer
        // is the same "not found" as for a number never used.
        nao("closed order is not found", kSemRegra, em(600), kNaoLocalizada, {}, kInformacao);
        nao("deleted order is not found", kSemRegra, apagada(300), kNaoLocalizada, {}, kInformacao);
        nao("order without position is not found", kSemRegra, semPosicao, kNaoLocalizada, {}, kInformacao);
        // For 233 and 778 the sense is reversed: no open order with the key means the internal
        // control is free. The answer is admitted with -1, which keeps it apart from the 0 of a
        // refusal.
        ok("a free control for 233", 233, em(600), -1);
        ok("a free control for 778", 778, apagada(300), -1);
        const QString ctrlPendente = QStringLiteral(
            "ESTE CTRL INTERNO DA UNIDADE NÃO PODE SER UTILIZADO ,POIS AINDA EXISTE UMA UNIDADE PEDENTE NO SISTEMA COM "
            "ESTE NUMERO , POR FAVOR UTILIZE OUTRO CONTROLE INTERNO,MAIORES DETALHES VERIFIQUE A OS>> 500");
        // The same step refuses once the lookup does find an open order, and the message ends with
        // that order's number.
        nao("233 finds the control in use", 233, em(300), ctrlPendente);
        // Status 700 and SIT_REG 'X' would each hide the order from the ordinary lookup, so the
        // row shows both limits lifted for step 0.
        ok("0 sees a deleted order", 0, apagada(700));

        // 175, the technician's posting.
        nao("175 at 350", 175, em(350),
            QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , STATUS 350ESTA UNIDADE ESTA NO CTRLP "
                           "AGUARDA O RECEBIMENTO DO PROTOCOLO RMR "));
        const QString formularioOrcamento =
            QStringLiteral("POR FAVOR UTILIZE O FORMULARIO DE ORÇAMENTO PARA LANÇAR ESTE PROCESSO ");
        nao("175 at 210", 175, em(210), formularioOrcamento);
        // At 220 a wrong item leads to the budget form, the same answer as at 210. One status
        // later, at 221, the wrong item gets a message of its own.
        nao("175 at 220 with a wrong item", 175, com(em(220), [](Ordem &o) { o.sitItem = QStringLiteral("NOK"); }),
            formularioOrcamento);
        nao("175 at 200", 175, em(200),
            QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS , STATUS 200 ESTA ORDEM DE SERVIÇO NÃO "
                           "ESTA APTA A SER LANCADA PELO TECNICO"));
        nao("175 at 221 with a wrong item", 175, com(em(221), [](Ordem &o) { o.sitItem = QStringLiteral("NOK"); }),
            QStringLiteral("POR FAVOR VERIFIQUE A SITUAÇÃO DO ITEM NÃO ESTA DISPONIVEL PARA LANÇAMENTO DO TECNICO"));
        // A NULL item situation does not count as a wrong one; "NOK" at the same status is
        // refused.
        ok("175 at 221 without an item situation", 175, com(em(221), [](Ordem &o) { o.sitItem = QString(); }));
        ok("175 at 235", 175, em(235));
        // 235 is the last status admitted here and 236 the first refused, so the two rows pin the
        // upper bound.
        nao("175 at 236", 175, em(236),
            QStringLiteral("POR FAVOR VERIFIQUE O STATUS DA ORDEM DE SERVIÇOS -PROCESSO DE MANUTENÇÃO TECNICA , "
                           "STATUS 236 ESTA ORDEM DE SERVIÇO NÃO ESTA APTA A SER LANCADA PELO TECNICO"));

        // 192, exit control.
        ok("192 on a deleted closed order", 192, apagada(700));
        // 590 has its own message, title and icon. At 300 the step gives the general "wrong
        // status" answer, which quotes the status text twice.
        nao("192 at 590", 192, em(590),
            QStringLiteral("A Ordem de Serviço Esta com seu processo em Aberto na EXPEDIÇÃO Aguardando o Ctrle de Saida "
                           "- POR FAVOR VERIFIQUE O STATUS >> STATUS 590"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 202 - Usuario"), kInformacao);
        nao("192 at 300", 192, em(300),
            QStringLiteral("O Status do Processo Atual (STATUS)>>STATUS 300  Não Se Refere ao Status Deste Processo "
                           "Selecionado, Por Favor Verifique o Status da - OS>> STATUS 300- "),
            QStringLiteral("Erro de Validação - Anote o Erro .: 003 - Usuario"), kExclamacao);

        // Single bounds.
        ok("486 at 600", 486, em(600));
        // 600 itself is admitted for 486, so this step finds orders the ordinary lookup would not.
        // The refusal begins at 601.
        nao("486 at 601", 486, em(601), QStringLiteral("ESTA ORDEM DE SERVIÇO ENCONTRA SE ENCERRADA"));
        const QString embalada =
            QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> ");
        const QString t172 = QStringLiteral("Erro de Validação - Anote o Erro .: 172");
        // The four rows fix the packing range as 452 to 458, both ends included: 451 and 459 fall
        // just outside.
        nao("318 at 451", 318, em(451), embalada + st(451), t172, kInformacao);
        ok("318 at 452", 318, em(452));
        ok("318 at 458", 318, em(458));
        nao("318 at 459", 318, em(459), embalada + st(459), t172, kInformacao);
        const QString prenota = QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A EMISSÃO DE PRENOTA >> ");
        // The range is closed above at 298. The message appends the text of the refused status.
        nao("501 at 299", 501, em(299), prenota + st(299), kAtencao, kInformacao);
        ok("501 at 271", 501, em(271));
        ok("501 at 298", 501, em(298));
        ok("1054 at 250", 1054, em(250));
        nao("1054 at 251", 1054, em(251),
            QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA ALTERAR O SEU CTRLINTERNO OU SERIE - OS>> 500 "
                           "POR FAVOR VERIFIQUE O STATUS > STATUS 251"));

        // Restriction: a warranty order only.
        ok("322 at 221 under warranty", 322, ccsp(221, 19));
        ok("322 at 221 without a code", 322, ccsp(221, {}));
        // At 221 the code decides: 19 or none passes and 11 is refused. At 300 even code 19 is
        // refused, with a different message, because the status decides there.
        nao("322 at 221 with code 11", 322, ccsp(221, 11),
            QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Garantia Não Aceita Restrição, Por Favor Verifique "
                           "o Status Do Processo >> STATUS 221"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 9999999999999"), kInformacao);
        nao("322 at 300", 322, ccsp(300, 19),
            QStringLiteral("Por Favor Verifique, A Ordem de Serviço ,Neste Status Não Aceita Restrição, Por Favor "
                           "Verifique o Status Do Processo >> STATUS 300"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 162"), kInformacao);

        // Audit by batch.
        const auto auditoria = [](int sps, QString classe, bool checklist) {
            // Code 11 would normally need a service price, and regras() writes none. Class "10"
            // exempts the order, so these rows test status and checklist alone.
            Ordem o;
            o.sps = sps;
            o.ccsp = 11;
            o.classe = classe;
            o.checklist = checklist;
            return o;
        };
        // Three refusals with three texts: 430 points to the audit of outside-repair returns, 420
        // is simply not ready, and 450 under 1187 has already been audited.
        nao("1186 at 430", 1186, auditoria(430, QStringLiteral("10"), false),
            QStringLiteral("Por Favor Utilize o Processo Correto de Au -AUDITAR RETORNO DE CTRLEPF-ORDEM DE SERVIÇO - NAO "
                           "ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> STATUS 430"),
            kAtencao, kInformacao);
        nao("1186 at 420", 1186, auditoria(420, QStringLiteral("10"), false),
            QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> STATUS 420"),
            kAtencao, kInformacao);
        nao("1187 at 450", 1187, auditoria(450, QStringLiteral("10"), false),
            QStringLiteral("Status do Processo->> STATUS 450, Por Favor Verifique Ordem de Serviço ja Foi Auditada"),
            kAtencao, kInformacao);
        ok("1186 at 400 of class 10", 1186, auditoria(400, QStringLiteral("10"), false));
        {
            // Built in a block of its own because the helper has no parameter for the deleted part
            // number.
            Ordem o = auditoria(400, QStringLiteral("10"), false);
            o.checklistApagado = true;
            ok("1186 at 400, the checklist only on a deleted part number", 1186, o);
        }
        // Same order as the admitted one at 400, except that a live part number asks for a
        // checklist. The batch audit then refuses and points to the individual one.
        nao("1186 at 400 with a checklist", 1186, auditoria(400, QStringLiteral("10"), true),
            QStringLiteral("ORDEM DE SERVIÇO - ESTE PRODUTO DA ORDEM DE SERVIÇO EXIGE CHLIST ,E ESTE TIPO DE AUDITORIA "
                           "POR LOTE ,NÃO PERMITE AUDITAR POR LOTE PRODUTOS COM CHKLIST INDIVIDUAL ,POR FAVOR UTILIZE O "
                           "PROCESSO DE AUDITAR INDIVIDUAL "),
            kAtencao, kInformacao);
        ok("1189 at 425", 1189, em(425));
        nao("1189 at 300", 1189, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - NAO ESTA APTA A FAZER AUDITORIA POR FAVOR VERIFIQUE O STATUS >> STATUS 300"),
            kAtencao, kInformacao);
        // 450 is refused by 1189 with a text about using the right audit process, unlike 300,
        // which is merely not ready.
        nao("1189 at 450", 1189, em(450),
            QStringLiteral("POR FAVOR -UTILIZE O PROCESSO CORRETO DE AUDITORIA - NAO ESTA APTA A FAZER AUDITORIA POR "
                           "FAVOR VERIFIQUE O STATUS >> STATUS 450"),
            kAtencao, kInformacao);

        // Closed orders and the supervisor.
        nao("1456 on a deleted order at 229", 1456, apagada(229),
            QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO SE ENCONTRA ENCERRADA , POR FAVOR UTILIZE O PROCESSO CORRETO,"
                           "MAIORES DETALHES VERIFIQUE A OS>> 500"));
        // The bound for 1456 is 230: the row above stops at 229. That order is also deleted, and
        // since the answer is not "not found", the step does see deleted orders.
        ok("1456 at 230", 1456, em(230));
        ok("1456 at 700", 1456, em(700));
        ok("1456 without position", 1456, semPosicao);
        ok("1500 at 230", 1500, em(230));
        // 1500 runs the other way from 1456: 230 is still admitted and 231 is refused, with the
        // text that 233 uses for a control in use.
        nao("1500 at 231", 1500, em(231), ctrlPendente);
        const QString prenotaOs = QStringLiteral(
            "ORDEM DE SERVIÇO - NAO ESTA PRONTA ,PORTANTO NÃO E POSSIVEL HAVER UMA RELAÇÃO DESTA COM ALGUMA PRENOTA -POR "
            "FAVOR VERIFIQUE O STATUS  >> ");
        nao("4495 at 299", 4495, em(299), prenotaOs + st(299), kAtencao, kInformacao);
        ok("4495 at 300", 4495, em(300));
        // A missing position is not taken as a status below 300, so it passes where 299 is
        // refused.
        ok("4495 without position", 4495, semPosicao);
        nao("2072 at 300", 2072, em(300),
            QStringLiteral("Ordem de Serviço-Supervisor Técnico Por Favor Verifique a Ordem de Serviço ,Não Esta "
                           "Disponivel para Tercerizar- Por Favor Verifique o Status >> STATUS 300"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 171"), kInformacao);
        nao("2300 at 598", 2300, em(598), QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ESTORNO"));
        nao("2300 at 430", 2300, em(430),
            QStringLiteral("ORDEM DE SERVIÇO - AGUARDA INSPEÇÃO -UTILIZE O PROCESSO CORRETO - UTILIZE A ISNPEÇÃO VISUAL "
                           "NA ANALISE DE FALHA"));
        // 430 awaits inspection and is sent to another process, while the next status, 431, is
        // admitted.
        ok("2300 at 431", 2300, em(431));
        nao("2305 at 597", 2305, em(597), QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE SOFRER ALTERAÇOES"));
        // 2305 refuses for two reasons: a closed order at 597, and here a status the step does not
        // serve. The row at 315 shows one it does.
        nao("2305 at 300", 2305, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - MANUTENÇÃO DA ANALISE NÃO PERMITIDA ,POR FAVOR VERIFIQUE O STATUS > "
                           "STATUS 300"));
        ok("2305 at 315", 2305, em(315));

        // Failure analysis reversals.
        const auto qualidade = [](int sps, QString classe, Talvez anterior) {
            // Combines what 9305 and 9310 weigh: status, account class and the previous step. The
            // code stays 11, because gravar() needs one to write the account row.
            Ordem o;
            o.sps = sps;
            o.ccsp = 11;
            o.classe = classe;
            o.pseAnterior = anterior;
            return o;
        };
        const QString naoAnalise = QStringLiteral("Esta Ordem de Serviço -Não Refere Se a Processo de Amalise de Falha, Por "
                                                  "Favor Utilize o Processo Correto P/Estornar - Analise de Falha");
        nao("9305 at 300", 9305, qualidade(300, QStringLiteral("10"), 204),
            QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA REALIZAR A MANUTENÇAÕ DO PROCESSO DE "
                           "QUALIDADE - OS>> 500 POR FAVOR VERIFIQUE O STATUS > STATUS 300"));
        // Class 11 or no class at all is refused as not being a failure analysis. Class 10 gets
        // past that test, and then the previous step decides: 2070 is refused as the supervisor's,
        // 204 is admitted.
        nao("9305 of class 11 after 2070", 9305, qualidade(450, QStringLiteral("11"), 2070), naoAnalise);
        nao("9305 without account class", 9305, qualidade(450, QString(), 204), naoAnalise);
        nao("9305 after 2070", 9305, qualidade(450, QStringLiteral("10"), 2070),
            QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Supervisor Tecnico, Por Favor Utilize o "
                           "Processo Correto P/Estornar - Analise de Falha"));
        ok("9305 after 204", 9305, qualidade(431, QStringLiteral("10"), 204));
        // 9310 mirrors 9305: an order without a class, which 9305 refuses, is admitted here, and
        // class 10 after 204, which 9305 admits, is refused.
        ok("9310 without account class", 9310, qualidade(450, QString(), 204));
        nao("9310 of class 10 after 204", 9310, qualidade(450, QStringLiteral("10"), 204),
            QStringLiteral("Esta Ordem de Serviço -Refere Se a Processo de Amalise de Falha, Por Favor Utilize o "
                           "Processo Correto P/Estornar - Analise de Falha"));
        // 431 has no text, so the message must simply end after "> " and the check must cope with
        // the missing status row.
        nao("9320 at a status without text", 9320, em(431),
            QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL PARA O  ESTORNO DA EMBALAGEM - OS>> 500 POR FAVOR "
                           "VERIFIQUE O STATUS > "));

        // Restriction reversal, VEM protocols.
        const QString restricao =
            QStringLiteral("ORDEM DE SERVIÇO - ESTA RESTRIÇÃO NÃO PODE SER ESTORNADA- VERIFIQUE O STATUS DO PROCESSO > ");
        // At 450 the order passes without a code and fails with 11. At 300 code 11 passes too, and
        // at 303 even 19 does not help.
        ok("9342 at 450 without a code", 9342, ccsp(450, {}));
        nao("9342 at 450 with code 11", 9342, ccsp(450, 11), restricao + st(450));
        ok("9342 at 300", 9342, ccsp(300, 11));
        nao("9342 at 303", 9342, ccsp(303, 19), restricao + st(303));
        nao("9348 at 360", 9348, em(360),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE INFORMAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO "
                           "PROCESSO > STATUS 360"));
        // The same status gives opposite answers for two neighbouring steps: 360 is refused by
        // 9348 and admitted by 9349.
        ok("9349 at 360", 9349, em(360));

        // The technician's and the supervisor's postings.
        const QString tecnico = QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO >> ");
        // The admitted range runs from 203 to 229, and 202 and 230 are the refused neighbours. 402
        // has a separate text that names the supervisor's reversal.
        ok("9600 at 203", 9600, em(203));
        ok("9600 at 229", 9600, em(229));
        nao("9600 at 202", 9600, em(202), tecnico + st(202), kAtencao, kInformacao);
        nao("9600 at 230", 9600, em(230), tecnico + st(230), kAtencao, kInformacao);
        nao("9600 at 402", 9600, em(402),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O LANÇAMENTO DO TECNICO-SE DESEJA ESTORNE UTILIZE "
                           "O PROCESSO CORRETO ESTORNE A POSIÇÃO DO SUPERVISOR TECNICO >> STATUS 402"),
            kAtencao, kInformacao);
        ok("9601 with code 519", 9601, ccsp(300, 519));
        // With status 300 kept fixed, the code alone selects the answer of 9601: 519 passes, none
        // gives the supervisor text, 716 is sent to the warranty reversal and 11 gets the general
        // refusal.
        nao("9601 without a code", 9601, ccsp(300, {}), kSupervisor + st(300), kAtencao, kInformacao);
        nao("9601 with code 716", 9601, ccsp(300, 716),
            QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada ,Utilize o Processo de Estorno Correto -Estorno de "
                           "Posição de Garantia - Status Arventis >> STATUS 300"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 158"), kInformacao);
        nao("9601 with code 11", 9601, ccsp(300, 11),
            QStringLiteral("Ordem de Serviço - Não Pode Ser Estornada , Status Arventis >> STATUS 300"),
            QStringLiteral("Erro de Validação - Anote o Erro .: 159"), kInformacao);
        // For 9602 codes 716 and 416 pass at 300, where 11, 519 and no code are refused. Those
        // three need another status: 360 for code 11, 402 without a code, 318 for 519.
        ok("9602 with code 716", 9602, ccsp(300, 716));
        ok("9602 with code 416", 9602, ccsp(300, 416));
        ok("9602 with code 11 at 360", 9602, ccsp(360, 11));
        ok("9602 without a code at 402", 9602, ccsp(402, {}));
        nao("9602 without a code at 300", 9602, ccsp(300, {}), kSupervisor + st(300), kAtencao, kInformacao);
        nao("9602 with code 519 at 300", 9602, ccsp(300, 519),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA ,UTILIZE O PROCESSO DE ESTORNO DE POSICAO DE "
                           "LAUDO TECNICO >> STATUS 300"),
            kAtencao, kInformacao);
        ok("9602 with code 519 at 318", 9602, ccsp(318, 519));
        nao("9602 with code 11 at 300", 9602, ccsp(300, 11), kSupervisor + st(300), kAtencao, kInformacao);
        ok("9655 at 300", 9655, em(300));

        // The supervisor's own steps, the VEM and VEN reversals and reprints, the
        // supervisor's budget and the outsourcing: each code's one row.
        for (int pse : {2068, 2073, 2074, 2075, 2076, 2077, 2078, 9656})
            QTest::newRow(qPrintable(QStringLiteral("%1 at 300").arg(pse))) << pse << em(300) << kOs << true
                                                                             << QString() << QString() << 0;
        // From here on the steps come mostly in pairs of rows: one status that the step admits,
        // then one that it refuses with its own text.
        ok("2069 at 265", 2069, em(265));
        nao("2069 at 300", 2069, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR POSIÇÃO OS -SUPORTE TECNICO - POR FAVOR VERIFIQUE O STATUS >> "
                           "STATUS 300"),
            kAtencao, kInformacao);
        ok("2071 at 250", 2071, em(250));
        nao("2071 at 300", 2071, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR LIBERAR LAUDO TECNICO - POR FAVOR VERIFIQUE O STATUS >> "
                           "STATUS 300"),
            kAtencao, kInformacao);
        ok("2079 at 244", 2079, em(244));
        nao("2079 at 300", 2079, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - SUPERVISOR CTRLEPF -TESTES COM DEFEITO - POR FAVOR VERIFIQUE O STATUS >> "
                           "STATUS 300"),
            kAtencao, kInformacao);
        const QString estornoVem = QStringLiteral(
            "ORDEM DE SERVIÇO - NÃO PODE ESTORNAR O PROTOCOLO VEM POR FAVOR VERIFIQUE O STATUS DO PROCESSO > ");
        ok("9350 at 315", 9350, em(315));
        nao("9350 at 360", 9350, em(360), estornoVem + st(360));
        // 9350 and 9351 share one message but not their statuses: 315 passes the first and is
        // refused by the second.
        ok("9351 at 518", 9351, em(518));
        nao("9351 at 315", 9351, em(315), estornoVem + st(315));
        ok("9357 at 322", 9357, em(322));
        nao("9357 at 360", 9357, em(360),
            QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A SOLICITAÇÃO DO VEM - OS>> 500 POR "
                           "FAVOR VERIFIQUE O STATUS > STATUS 360"));
        ok("9358 at 360", 9358, em(360));
        nao("9358 at 300", 9358, em(300),
            QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO ESTA DISPONIVEL ESTORNAR A INFORMAÇÃO DO VEM - OS>> 500 POR "
                           "FAVOR VERIFIQUE O STATUS > STATUS 300"));
        ok("9359 at 596", 9359, em(596));
        // 596 is still open for a reprint; 597 counts as closed, as it does for step 2305.
        nao("9359 at 597", 9359, em(597), QStringLiteral("ORDEM DE SERVIÇO - ENCERRADA NÃO PODE REIMPRIMIR PROTOCOLO VEN"));
        ok("9604 at 238", 9604, em(238));
        nao("9604 at 300", 9604, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA O ORÇAMENTO SUPERVISOR TECNICO >> STATUS 300"),
            kAtencao, kInformacao);
        ok("9606 at 380", 9606, em(380));
        nao("9606 at 300", 9606, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A TERCERIZAÇÃO >> STATUS 300"), kAtencao,
            kInformacao);
        ok("9607 at 308", 9607, em(308));
        nao("9607 at 300", 9607, em(300),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO PODE SER ESTORNADA A POSIÇÃO DA TERCERIZAÇÃO >> STATUS 300"),
            kAtencao, kInformacao);

        // The budget with the client's position.
        const auto reparo = [](int sps, Talvez conta) {
            // An empty account means that no outside-repair control is written at all, not a
            // control without an account.
            Ordem o;
            o.sps = sps;
            o.contaReparo = conta;
            return o;
        };
        nao("9658 at 388", 9658, reparo(388, 3),
            QStringLiteral("ESTE PROCESSO JA POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO PRIMEIRO ESTORNE "
                           "A POSIÇÃO DO ORÇAMENTO E DEPOIS RETORNE A ESTE PROCESSO"));
        nao("9658 at 300", 9658, reparo(300, 3),
            QStringLiteral("ORDEM DE SERVIÇO - NÃO ESTA DISPONIVEL PARA ESTORNO DO PROCESSO ,POR FAVOR VERIFIQUE O "
                           "STATUS > STATUS 300"));
        // An order without any control is accepted like one with account 3. Account 5 shows that
        // the control is not about a budget.
        ok("9658 without a control", 9658, reparo(385, {}));
        ok("9658 with account 3", 9658, reparo(385, 3));
        nao("9658 with account 5", 9658, reparo(385, 5), kNaoRefereOrcamento);
        // The two steps split on the client's position: 385 has none yet and belongs to 9658, 388
        // has it and belongs to 9660. Each refuses the other's status, and both refuse account 5.
        nao("9660 at 385", 9660, reparo(385, 3),
            QStringLiteral("ESTE PROCESSO NÃO POSSUI A POSIÇÃO DO CLIENTE ,SE DESEJA ESTORNAR O ORÇAMENTO UTILIZE O "
                           "PROCESSO CORRETO"));
        nao("9660 with account 5", 9660, reparo(388, 5), kNaoRefereOrcamento);
    }

    void regras()
    {
        QFETCH(int, pse);
        QFETCH(Ordem, ordem);
        QFETCH(int, nrOs);
        // The order must be in the tables before the check runs, since the check reads it from
        // there by its number.
        gravar(ordem);
        const RespostaOs r = porNumero(pse);
        conferirVereditoDaLinha(r.veredito);
        // Compared apart from the verdict, because an admitted answer may carry 500 or -1 and a
        // refused one 0.
        QCOMPARE(r.nrOs, nrOs);
    }

    // The service price of the audit: the price tables, the client's contract or
    // head office, the family and the divergent product.
    void preco_data()
    {
        QTest::addColumn<int>("pse");
        QTest::addColumn<Ordem>("ordem");
        QTest::addColumn<int>("nrOs");
        colunasDoVeredito();
        const auto ordem = [](Talvez ccsp, QString classe, int produto, Talvez crs, Talvez cmz) {
            // 400 is a status that step 1186 admits, so the outcome depends on the price and on
            // the product data.
            Ordem o;
            o.sps = 400;
            o.ccsp = ccsp;
            o.classe = classe;
            o.produto = produto;
            o.crs = crs;
            o.cmz = cmz;
            return o;
        };
        // Class "1" is one for which the audit demands a price; class "10" and a missing account
        // do not.
        const QString um = QStringLiteral("1");
        const auto ok = [](const char *nome, const Ordem &o) {
            QTest::newRow(nome) << 1186 << o << kOs << true << QString() << QString() << 0;
        };
        const auto nao = [](const char *nome, const Ordem &o, const QString &texto, const QString &titulo = kAtencao,
                            int icone = kInformacao) {
            QTest::newRow(nome) << 1186 << o << 0 << false << texto << titulo << icone;
        };
        ok("general price", ordem(11, um, 7001, 300, {}));
        // Product 7003 has no row in any price table. The next row differs only in its head
        // office, which switches the message to kPrecoComMatriz.
        nao("no price", ordem(11, um, 7003, 300, {}), kPrecoSemMatriz);
        nao("no price with a head office", ordem(11, um, 7003, 300, 301), kPrecoComMatriz);
        // A price row whose value is NULL is enough for the audit, with or without a head office.
        // A value of 0 is not: it is refused just as if there were no row.
        ok("a price row without value", ordem(11, um, 7002, 300, {}));
        ok("a price row without value, with a head office", ordem(11, um, 7002, 300, 301));
        nao("a zero price with a head office", ordem(11, um, 7004, 300, 301), kPrecoComMatriz);
        nao("a zero price", ordem(11, um, 7004, 300, {}), kPrecoSemMatriz);
        // Product 7001 has a price of 50.00 under code 11, yet without a return protocol there is
        // no client and the order is refused.
        nao("no return protocol", ordem(11, um, 7001, {}, {}), kPrecoSemMatriz);
        ok("no price needed for code 8", ordem(8, um, 7003, 300, {}));
        ok("no price needed for class 10", ordem(11, QStringLiteral("10"), 7003, 300, {}));
        ok("no price needed without account", ordem(11, QString(), 7003, 300, {}));
        // Contract 41 of client 300 gives 70.00. With CMZ 301 the next row is priced through
        // contract 42, and client 999 has no contract at all.
        ok("the client's contract", ordem(17, um, 7001, 300, {}));
        ok("the head office's contract", ordem(17, um, 7001, 300, 301));
        nao("no contract", ordem(17, um, 7001, 999, {}), kPrecoSemMatriz);
        // Code 13 takes its price from the order's own budget, here the 90.00 stored for order
        // 500.
        ok("the order's budget", ordem(13, um, 7001, 300, {}));
        // Priced at 50.00, so a missing price cannot be the cause of the refusal. What stops it is
        // tfop 2 combined with a product that has no family.
        Ordem familia = ordem(11, um, 7001, 300, 301);
        familia.tfop = 2;
        familia.familia = std::nullopt;
        nao("billing by family without one", familia,
            QStringLiteral("O PRODUTO NÃO POSSUI FAMILIA ASSOCIADA AO PARTNUMBER-POR FAVOR ATUALIZE O CADASTRO DO "
                           "PRODUTO,INFORMANDO AO SISTEMA A SUA FAMILIA"),
            QString(), kSemIcone);
        // The same variable is changed and used again, which is fine because the earlier row keeps
        // its own copy. With the billing terms deleted, the missing family no longer matters.
        familia.tfopApagado = true;
        ok("billing by family deleted on the finance record", familia);
        // The registered product 7003 has no price. Without a divergent product the order is
        // refused with a text of its own; once 7001 is named below, its 50.00 is found.
        Ordem divergente = ordem(11, um, 7003, 300, 301);
        divergente.sitItem = QStringLiteral("DIVERGENTE");
        nao("divergent item without its product", divergente,
            QStringLiteral("ORDEM DE SERVIÇO - NÃO FOI LOCALIZADO O CODIGO DO PRODUTO DIVERGENTE ,POR FAVOR VERIFIQUE OS "
                           "PSE >> RESTRIÇÃO "));
        divergente.produtoDivergente = 7001;
        ok("divergent item priced by its real product", divergente);
    }

    void preco()
    {
        QFETCH(int, pse);
        QFETCH(Ordem, ordem);
        QFETCH(int, nrOs);
        // gravar() has to run before gravarPrecos(): it begins with limpar(), which also empties
        // the price, contract and budget tables.
        gravar(ordem);
        gravarPrecos();
        const RespostaOs r = porNumero(pse);
        conferirVereditoDaLinha(r.veredito);
        QCOMPARE(r.nrOs, nrOs);
    }

    void valorServico_data()
    {
        QTest::addColumn<int>("crs");
        // 0 stands for no head office, since the function takes plain numbers here and not
        // optionals.
        QTest::addColumn<int>("cmz");
        QTest::addColumn<int>("ccsp");
        QTest::addColumn<int>("produto");
        QTest::addColumn<int>("nrOs");
        QTest::addColumn<QString>("valor"); // cents, or "vazio"
        // 50.00 is expected as 5000 cents; 9900 would mean the deleted price had been read.
        QTest::newRow("11 general table") << 300 << 0 << 11 << 7001 << kOs << QStringLiteral("5000");
        QTest::newRow("11 without value") << 300 << 0 << 11 << 7002 << kOs << QStringLiteral("vazio");
        QTest::newRow("11 at zero") << 300 << 0 << 11 << 7004 << kOs << QStringLiteral("0");
        // No row gives 0, whereas a row with a NULL value gives "vazio". The audit rows in
        // preco_data() depend on this difference.
        QTest::newRow("15 without row") << 300 << 0 << 15 << 7001 << kOs << QStringLiteral("0");
        QTest::newRow("12 by product alone") << 999 << 0 << 12 << 7001 << kOs << QStringLiteral("6000");
        QTest::newRow("17 by client") << 300 << 0 << 17 << 7001 << kOs << QStringLiteral("7000");
        // Client 300 has a contract of its own at 70.00, but a head office takes precedence and
        // 80.00 is returned.
        QTest::newRow("17 by head office") << 300 << 301 << 17 << 7001 << kOs << QStringLiteral("8000");
        QTest::newRow("17 without contract") << 999 << 0 << 17 << 7001 << kOs << QStringLiteral("0");
        QTest::newRow("13 the budget") << 300 << 0 << 13 << 7001 << kOs << QStringLiteral("9000");
        // Order 501 has a budget of 1.00 marked as deleted, so the result is 0 and not 100.
        QTest::newRow("13 without budget") << 300 << 0 << 13 << 7001 << 501 << QStringLiteral("0");
        QTest::newRow("14 has no source") << 300 << 0 << 14 << 7001 << kOs << QStringLiteral("0");
    }

    void valorServico()
    {
        QFETCH(int, crs);
        QFETCH(int, cmz);
        QFETCH(int, ccsp);
        QFETCH(int, produto);
        QFETCH(int, nrOs);
        QFETCH(QString, valor);
        // No order is written: the client, code, product and order number are passed in directly,
        // so the prices are the only data needed.
        gravarPrecos();
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const std::optional<texto::Dinheiro> v = OBTER_VALOR_SERVICO(c, crs, cmz, ccsp, produto, nrOs);
        // The empty result is turned into a word, so that it cannot be mistaken for a price of
        // zero.
        QCOMPARE(v ? QString::number(v->centavos()) : QStringLiteral("vazio"), valor);
    }

    // Each kind of key, the internal control completed.
    void chaves_data()
    {
        // chave is what the user typed and procurada the key the answer must report after
        // completion; nrOs 0 means no order is found.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("procurada");
        QTest::addColumn<int>("nrOs");
        QTest::newRow("order number") << QStringLiteral("OS") << QStringLiteral("500") << QStringLiteral("500") << kOs;
        QTest::newRow("order number, long name")
            << QStringLiteral("ORDEM DE SERVIÇO") << QStringLiteral("500") << QStringLiteral("500") << kOs;
        QTest::newRow("order number, other spelling")
            << QStringLiteral("ORDEN DE SERVIÇO") << QStringLiteral("500") << QStringLiteral("500") << kOs;
        // A key that is not a number is no error: it comes back unchanged and gets the ordinary
        // "not found" answer.
        QTest::newRow("letters for a number") << QStringLiteral("OS") << QStringLiteral("5A") << QStringLiteral("5A") << 0;
        // 99999999999 exceeds 2147483647, the largest 32-bit signed number. It must not wrap round
        // to some other order's number.
        QTest::newRow("beyond 32 bits")
            << QStringLiteral("OS") << QStringLiteral("99999999999") << QStringLiteral("99999999999") << 0;
        // Digits are filled to six places and prefixed with P: 123 becomes 000123 and then
        // P000123, the control of order 500.
        QTest::newRow("control as a number")
            << QStringLiteral("CTRLI") << QStringLiteral("123") << QStringLiteral("P000123") << kOs;
        QTest::newRow("control with zeros")
            << QStringLiteral("CONTROLE INTERNO") << QStringLiteral("000123") << QStringLiteral("P000123") << kOs;
        QTest::newRow("control complete")
            << QStringLiteral("CTRLI") << QStringLiteral("P000123") << QStringLiteral("P000123") << kOs;
        // Seven digits are already longer than the padding, so the key just gains its P and
        // nothing is cut off.
        QTest::newRow("control of seven digits")
            << QStringLiteral("CTRLI") << QStringLiteral("1234567") << QStringLiteral("P1234567") << 0;
        // The prefix is added to numbers only; X123 is searched as typed.
        QTest::newRow("control not a number")
            << QStringLiteral("CTRLI") << QStringLiteral("X123") << QStringLiteral("X123") << 0;
        QTest::newRow("part serial") << QStringLiteral("SERIE") << QStringLiteral("SP-1") << QStringLiteral("SP-1") << kOs;
        QTest::newRow("part serial, long name")
            << QStringLiteral("NUMERO DE SERIE") << QStringLiteral("SP-1") << QStringLiteral("SP-1") << kOs;
        QTest::newRow("customer serial") << QStringLiteral("SERIAL") << QStringLiteral("SC-1") << QStringLiteral("SC-1") << kOs;
        QTest::newRow("outsourcing link")
            << QStringLiteral("TERCERIZAÇÃO") << QStringLiteral("77") << QStringLiteral("77") << kOs;
        // The number 78 exists in OS_ARQUIVO_SERVICO, but under CTRLS 'RMA'. The kind of link must
        // match as well as the number.
        QTest::newRow("an RMA number is no outsourcing")
            << QStringLiteral("TERCERIZAÇÃO") << QStringLiteral("78") << QStringLiteral("78") << 0;
        QTest::newRow("RMA link") << QStringLiteral("RMA") << QStringLiteral("78") << QStringLiteral("78") << kOs;
    }

    void chaves()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, chave);
        QFETCH(QString, procurada);
        QFETCH(int, nrOs);
        gravar(Ordem{});
        executar(QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, CTRLS, NR_CTRLEPF) VALUES "
                                "(?, 'TERZ', 77), (?, 'RMA', 78)"),
                 {kOs, kOs});
        const std::optional<ChaveOs> t = chaveOsDoTexto(tipo);
        // QVERIFY leaves the function when it fails, so the optional is not dereferenced empty
        // below.
        QVERIFY(t.has_value());
        // A step without rules keeps the verdict down to whether the key found the order.
        const RespostaOs r = CONSISTIR_STATUS_OS(kSemRegra, *t, chave, kHoje, kEmpresa);
        QCOMPARE(r.chave, procurada);
        QCOMPARE(r.nrOs, nrOs);
        if (nrOs == 0)
            conferirVeredito(r.veredito, false, kNaoLocalizada, {}, kInformacao);
        else
            conferirVeredito(r.veredito, true);
    }

    void chaveDesconhecida()
    {
        // Names are matched exactly: lower case and a spelling without accents are both unknown,
        // and the result is empty rather than a default kind.
        QVERIFY(!chaveOsDoTexto(u"OIP"));
        QVERIFY(!chaveOsDoTexto(u"os"));
        QVERIFY(!chaveOsDoTexto(u"TERCERIZACAO"));
    }

    // Several rows of one order or of one key answer by a fixed rule, never by
    // the order in which the server keeps them.
    void linhasRepetidas_data()
    {
        QTest::addColumn<bool>("invertida");
        QTest::newRow("in key order") << false;
        QTest::newRow("in reverse order") << true;
    }

    void linhasRepetidas()
    {
        QFETCH(bool, invertida);
        Ordem o;
        // At 385 step 9658 goes on to look at the control's account, so the choice between the two
        // controls decides the verdict.
        o.sps = 385;
        gravar(o);
        // The latest control (20, account 5) speaks, whichever was written first.
        const QString controle = QStringLiteral("INSERT INTO os_ctrlepf (NR_CTRLEPF, NR_OS, cCSF) VALUES (?, ?, ?)");
        if (invertida) {
            executar(controle, {20, kOs, 5});
            executar(controle, {10, kOs, 3});
        } else {
            executar(controle, {10, kOs, 3});
            executar(controle, {20, kOs, 5});
        }
        // Control 20 with account 5 leads to this refusal. Had control 10 with account 3 been
        // used, the order would have been admitted.
        conferirVeredito(porNumero(9658).veredito, false, kNaoRefereOrcamento);

        // A serial on a deleted order and on a live one: the live order answers.
        const QString ordem = QStringLiteral("INSERT INTO OS (NR_OS, SERIE_PECA, SIT_REG) VALUES (?, 'SP-9', ?)");
        // 600 and 601 are order numbers here, not statuses. The deleted order has the higher
        // number, so picking simply the latest order would give 601.
        if (invertida) {
            executar(ordem, {601, QStringLiteral("X")});
            executar(ordem, {600, QStringLiteral("E")});
        } else {
            executar(ordem, {600, QStringLiteral("E")});
            executar(ordem, {601, QStringLiteral("X")});
        }
        // Step 192 also sees deleted orders, so both rows are candidates and the live one has to
        // be preferred.
        QCOMPARE(CONSISTIR_STATUS_OS(192, ChaveOs::Serie, QStringLiteral("SP-9"), kHoje, kEmpresa).nrOs, 600);
    }

    // Steps 347 and 348 wait for older return protocols, counted to the session date.
    void pendentes_data()
    {
        QTest::addColumn<int>("pse");
        // Empty means that no limit is configured for the session company, which differs from a
        // limit of 0 days in the table but gives the same result at an age of one day.
        QTest::addColumn<Talvez>("dias");
        QTest::addColumn<int>("idadeOutra");  // days before the session date; -1: no other pending order
        QTest::addColumn<int>("idadePropria"); // the same for the key's own order; -1: none
        QTest::addColumn<QString>("chave");
        QTest::addColumn<bool>("porControle");
        QTest::addColumn<int>("retida");      // the order the message names; 0: admitted
        const Talvez zero = 0;
        const QString os = QStringLiteral("500");
        // A protocol holds the step back once its age exceeds the limit: with 0 days yesterday's
        // does and today's does not. With a limit of 2, an age of 2 still passes and 3 does not.
        QTest::newRow("another order's from yesterday") << 347 << zero << 1 << -1 << os << false << 900;
        QTest::newRow("another order's from today") << 347 << zero << 0 << -1 << os << false << 0;
        QTest::newRow("no limit configured") << 348 << Talvez() << 1 << -1 << os << false << 900;
        QTest::newRow("within the limit") << 347 << Talvez(2) << 2 << -1 << os << false << 0;
        QTest::newRow("beyond the limit") << 348 << Talvez(2) << 3 << -1 << os << false << 900;
        // Only the oldest pending protocol counts. Here it is the order's own, 3 days old, so the
        // other one of 2 days does not hold it back; with the ages swapped it does.
        QTest::newRow("the key's own order is the oldest") << 347 << zero << 2 << 3 << os << false << 0;
        QTest::newRow("an older one of another order") << 347 << zero << 3 << 2 << os << false << 900;
        // The key is compared as text: "0500" finds order 500 but does not equal "500", so the
        // order's own protocol is taken for another's and holds it back.
        QTest::newRow("a key with a leading zero is another order's")
            << 347 << zero << -1 << 2 << QStringLiteral("0500") << false << kOs;
        QTest::newRow("an internal control is never the order's own")
            << 348 << zero << -1 << 2 << QStringLiteral("P000123") << true << kOs;
    }

    void pendentes()
    {
        QFETCH(int, pse);
        QFETCH(Talvez, dias);
        QFETCH(int, idadeOutra);
        QFETCH(int, idadePropria);
        QFETCH(QString, chave);
        QFETCH(bool, porControle);
        QFETCH(int, retida);
        // Each step waits at its own status, 328 for 347 and 329 for 348. Both orders are placed
        // there so that the other order's protocol is one this step looks at.
        const int sps = pse == 347 ? 328 : 329;
        Ordem o;
        o.sps = sps;
        gravar(o);
        // The own protocol is written by hand because pendente() would insert the order itself,
        // and gravar() has already created order 500. NF 55 sets it apart from the other order's
        // 77.
        if (idadePropria >= 0) {
            executar(QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (1, 55, ?)"),
                     {kHoje.addDays(-idadePropria).toString(Qt::ISODate)});
            executar(QStringLiteral("INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, SIT_REG) VALUES (1, ?, 'E')"),
                     {kOs});
        }
        if (idadeOutra >= 0)
            pendente(900, sps, kHoje.addDays(-idadeOutra), 77);
        // Only the session company's live row counts.
        configurarDias(2, 30, 30);
        // Two decoys with 30 days: another company's row and a deleted one of this company. If
        // either were read, ages of 1 to 3 days would fall within the limit and nothing would be
        // held back.
        configurarDias(kEmpresa, 30, 30, QStringLiteral("X"));
        // Both limits get the same value, so one column serves 347 as well as 348.
        if (dias)
            configurarDias(kEmpresa, *dias, *dias);
        const RespostaOs r = CONSISTIR_STATUS_OS(pse, porControle ? ChaveOs::Ctrli : ChaveOs::Os, chave, kHoje, kEmpresa);
        if (retida == 0) {
            conferirVeredito(r.veredito, true);
            QCOMPARE(r.nrOs, kOs);
            return;
        }
        // The message quotes the issue date of the protocol that holds the step, so the age is
        // taken from whichever order is expected there.
        const QDate emissao = kHoje.addDays(-(retida == 900 ? idadeOutra : idadePropria));
        // Builds the expected message from the row. For order 900 issued one day before the
        // session date it contains "900  NF 77-19/05/2024".
        const QString texto =
            QStringLiteral("Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores Aguardando o ")
            + (pse == 347 ? QStringLiteral("Solicitar o VEN") : QStringLiteral("Informar VEN"))
            + QStringLiteral(" ,Libere o PROTOCOLO Nr >>>> ") + QString::number(retida) + QStringLiteral("  NF ")
            + (retida == 900 ? QStringLiteral("77") : QStringLiteral("55")) + u'-'
            + emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Para Poder Prosseguir Liberando os Demais ");
        conferirVeredito(r.veredito, false, texto,
                         pse == 347 ? QStringLiteral("Erro de Validação - Anote o Erro .: 000205-Usuario")
                                    : QStringLiteral("Erro de Validação - Anote o Erro .: 000206-Usuario"),
                         kInformacao);
        QCOMPARE(r.nrOs, 0);
    }

    // With no pending protocol the step still needs its own status.
    void pendentesDepoisStatus()
    {
        // Status 329 belongs to step 348, not to 347, and no protocol is written. The pending
        // check therefore finds nothing, and the status rule has to refuse the order.
        Ordem o;
        o.sps = 329;
        gravar(o);
        conferirVeredito(porNumero(347).veredito, false,
                         QStringLiteral("O Status do Processo Atual (STATUS)>>STATUS 329  Não Se Refere ao Status Deste "
                                        "Processo Selecionado, Por Favor Verifique o Status da - OS>> STATUS 329- "),
                         QStringLiteral("Erro de Validação - Anote o Erro .: 003 - Usuario"), kExclamacao);
    }
};

// The moc include that follows is required because the Q_OBJECT class is defined in this source
// file and not in a header.
ARV_TEST_MAIN(tst_VerificacoesOrdensServico)
#include "tst_verificacoes_ordens_servico.moc"
