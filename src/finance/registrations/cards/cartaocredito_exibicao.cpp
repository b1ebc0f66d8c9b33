// What the card screen lists and shows: the holder accounts and the records found,
// the record picked, its holder account, holder and bank.

#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"

#include "core/db/resultado.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/exibicao_titular.h"
#include "finance/registrations/cards/cartaocredito_comum.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace arv::cadastros {

using namespace cartaocredito;

namespace {

// A stored rate or amount as the user types it: decimal comma, no trailing zeros.
QString numeroTela(const db::Linha &l, QStringView coluna)
{
    QString t = l.texto(coluna);
    // Zeros are cut only behind a decimal point: "1500" stays whole, "1500.00" loses its zeros and
    // then the point to become "1500", and "2.50" ends as "2,5".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    return t.replace(u'.', u',');
}

// The stored name is shown whether or not the live list still holds it (an
// administrator or brand deleted since); the next start lists live ones again.
void textoDoCombo(QComboBox *c, const QString &texto)
{
    if (c->isEditable()) {
        // The index is reset first because on an editable combo this also clears the edit text;
        // done afterwards, it would wipe the name just set.
        c->setCurrentIndex(-1);
        c->setEditText(texto);
    } else if (texto.isEmpty()) {
        // A list that cannot be edited has no text to empty, so an empty name is shown as no
        // selection.
        c->setCurrentIndex(-1);
    } else {
        ui::mostrarNaLista(c, texto);
    }
}

} // namespace

// ---- Lists ------------------------------------------------------------------------------

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::AJUSTA_GRIDBANCARIA()
{
    using A = ui::Grade::Alinhamento;
    // The columns follow the order of the cells built in CARREGAR_GRIDCONTACORRENTE. The account
    // code has to stay first, because GRIDDADOS_Click reads the key from column 0.
    static constexpr ui::Grade::Cabecalho colunas[] = {{u"cCTA", 800, A::CentroCentro},
                                                       {u"CONTA", 1800, A::EsquerdaCentro},
                                                       {u"NOME DO TITULAR", 5500, A::EsquerdaCentro},
                                                       {u"AGENCIA", 1500, A::Geral},
                                                       {u"BANCO", 4000, A::CentroCentro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::AJUSTAR_GRIDDADOS()
{
    using A = ui::Grade::Alinhamento;
    const bool cartao = despesa(variante);
    // Not static, unlike the account headings: these depend on the variant, and a static array
    // would keep those of whichever variant came first.
    const ui::Grade::Cabecalho colunas[] = {{cartao ? u"CCREDITO" : u"NR_RC", cartao ? 1100 : 800, A::CentroCentro},
                                            {cartao ? u"CARTÃO DE CREDITO" : u"CONTA CARTAO", 1800, A::EsquerdaCentro},
                                            {u"ADMINISTRADORA", 4000, A::EsquerdaCentro},
                                            {u"BANDEIRA", 2500, A::Geral},
                                            {u"BANCO", 4000, A::CentroCentro},
                                            {u"STATUS", 4000, A::CentroCentro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

// One grid serves two lists. While a card is being included, Enter searches the accounts it can be
// placed on; in the other steps it searches the cards already recorded. An empty box searches
// neither.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::TXTPESQUISA_KeyPress()
{
    if (TXTPESQUISA->text().isEmpty())
        return;
    if (PSE == passoIncluir())
        guardar(d().contasTitulares.numero, QString::fromLatin1(d().contasTitulares.nome),
                [this] { CARREGAR_GRIDCONTACORRENTE(); });
    else
        guardar(d().listaRegistros.numero, QString::fromLatin1(d().listaRegistros.nome), [this] { CARREGA_GRIDDADOS(); });
}

namespace {

// Fills the grid with the rows, the last one current; none: the not-found box.
void encherGrade(ui::Grade *g, const std::vector<QStringList> &linhas, QWidget *pai)
{
    if (linhas.empty()) {
        ui::MSG(kNenhumRegistro, QString(), pai);
        return;
    }
    g->adicionarLinhas(linhas);
    // Row 0 is the heading, so with linhas() at 6 the last record is row 5.
    g->definirLinhaAtual(g->linhas() - 1);
}

// Turns a query result into text rows, with the cells in the order of the column names given, and
// passes them to the overload above, so both lists treat an empty result alike.
void encherGrade(ui::Grade *g, const db::Resultado &r, std::initializer_list<const char16_t *> colunas, QWidget *pai)
{
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r) {
        QStringList celulas;
        for (const char16_t *c : colunas)
            celulas << l.texto(QStringView(c));
        linhas.push_back(celulas);
    }
    encherGrade(g, linhas, pai);
}

} // namespace

// OPTFISICA may be null; the search then uses kind 2, just as when the button exists but is not
// checked.
void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CARREGAR_GRIDCONTACORRENTE()
{
    // The same grid also shows the recorded cards under other headings, so the headings are set
    // again on each load.
    guardar(d().ajustaBancaria.numero, QString::fromLatin1(d().ajustaBancaria.nome), [this] { AJUSTA_GRIDBANCARIA(); });
    // A person's card sits on a personal current account, a company's on a company one.
    const qint32 especie = OPTFISICA && OPTFISICA->isChecked() ? 1 : 2;
    std::vector<QStringList> linhas;
    for (const ContaListada &c : pesquisarContasTitulares(FRAGRID->texto(), FRAGRID->casamento(), especie))
        linhas.push_back({QString::number(c.cCTA), c.NOME_CONTA, c.NOME_TITULAR, c.AGENCIA, c.FANTASIA_BANCO});
    encherGrade(GRIDDADOS, linhas, this);
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::CARREGA_GRIDDADOS()
{
    guardar(d().ajustarGrid.numero, QString::fromLatin1(d().ajustarGrid.nome), [this] { AJUSTAR_GRIDDADOS(); });
    // These names pair one for one with the headings of AJUSTAR_GRIDDADOS. CHAVE comes first, as
    // the key a click reads back.
    encherGrade(GRIDDADOS, pesquisarCartoes(variante, FRAGRID->texto(), FRAGRID->casamento()),
                {u"CHAVE", u"NUMERO", u"ADMINISTRADORA", u"BANDEIRA", u"FANTASIA_BANCO", u"STATUS"}, this);
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::GRIDDADOS_Click()
{
    // The heading row names no account and no record.
    const int linha = GRIDDADOS->linhaAtual();
    if (linha < 1)
        return;
    // A record or holder account another workstation deleted since the list was read
    // is told and the list stays: a record would open empty with "Alterar" and
    // "Excluir" offered, which then change nothing, and a new card would be entered
    // on a deleted account.
    const bool incluir = PSE == passoIncluir();
    // toInt gives 0 for text that is not a number, so ok is needed to tell that apart from a key.
    bool ok = false;
    const qint32 chave = GRIDDADOS->texto(linha, 0).toInt(&ok);
    // ok is tested first, so no lookup is made with a key that failed to convert. The step decides
    // whether the key is that of an account or of a card.
    if (!ok || !(incluir ? contaTitularViva(chave) : cartaoVivo(variante, chave))) {
        ui::MSG(kNenhumRegistro, QString(), this);
        return;
    }
    // The key has to be stored before the restart, because MOSTRAR_CTABANCARIA loads from LBLcCTA
    // and MOSTRAR_REGISTRO from the record key.
    if (incluir)
        LBLcCTA->setText(GRIDDADOS->texto(linha, 0));
    else
        definirChave(GRIDDADOS->texto(linha, 0));
    reiniciarEm(modo::SEL);
}

// ---- Displays -----------------------------------------------------------------------------

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MOSTRAR_DADOS()
{
    // A card being included has no record yet, so only the account picked for it is shown.
    // Otherwise the record is read and brings its own account along.
    if (PSE == passoIncluir())
        guardar(d().ctaBancaria.numero, QString::fromLatin1(d().ctaBancaria.nome), [this] { MOSTRAR_CTABANCARIA(); });
    else
        MOSTRAR_REGISTRO();
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::mostrarConta(const std::optional<ContaLida> &conta, bool comDigito)
{
    // Every field is empty when there is no such account.
    const ContaLida c = conta.value_or(ContaLida{});
    // Sets a code and its name together. The code decides: when it is empty the name is blanked,
    // even if a text came with it.
    auto codigoENome = [](const QString &codigo, QString &rotuloCodigo, QLabel *nome, const QString &texto) {
        rotuloCodigo = codigo;
        nome->setText(codigo.isEmpty() ? QString() : texto);
    };
    codigoENome(c.IDtCTA, LBLIDtCTA, LBLTIPO_CONTA, c.TIPO_CONTA);
    codigoENome(c.IDeCTA, LBLIDeCTA, LBLESPECIE_CONTA, c.ESPECIE_CONTA);
    // The holder is shown from the register of the account's own party type.
    codigoENome(c.IDtRS, LBLIDtRS, LBLTIPORAZAO, c.TIPO_RS);
    if (!c.cRS.isEmpty()) {
        LBLCRS = c.cRS;
        LBLRAZAOSOCIAL->setText(c.NOME_TITULAR);
    }
    if (!c.cBCO.isEmpty()) {
        LBLcBCO = c.cBCO;
        LBLNOME_BANCO->setText(c.NOME_BANCO);
    }
    if (c.DT_ABERTURA)
        MSKABERTURABANCARIA->setText(texto::FORMATAR_DATA(*c.DT_ABERTURA));
    QString nome = c.NOME_CONTA.value_or(QString());
    // With NOME_CONTA "12345" and DV_CTA "6" the label reads "12345-6" when comDigito is true and
    // "12345" when it is false. Either value missing also leaves the hyphen out.
    if (comDigito && c.NOME_CONTA && c.DV_CTA)
        nome += u'-' + *c.DV_CTA;
    LBLCONTA->setText(nome);
    LBLNR_BCO->setText(c.NR_BCO);
    LBLFANTASIA_BANCO->setText(c.NR_BCO.isEmpty() ? QString() : c.FANTASIA_BANCO);
    LBLcMO = c.cMO;
    const QString moeda = c.cMO.isEmpty() ? QString() : c.MOEDA_ORIGINAL;
    // CMBMOEDA may be null; the currency then goes to a plain label.
    if (CMBMOEDA)
        textoDoCombo(CMBMOEDA, moeda);
    else
        LBLMOEDA_ORIGINAL->setText(moeda);
    LBLTPMOEDA->setText(c.cMO.isEmpty() ? QString() : c.TIPO_MOEDA);
    LBLSIGLA->setText(c.cMO.isEmpty() ? QString() : c.SIGLA);
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MOSTRAR_CTABANCARIA()
{
    const std::optional<ContaLida> conta = lerConta(LBLcCTA->text().toInt());
    if (conta) {
        mostrarConta(conta, true);
        // The new card has no status yet, so the account's is shown; MOSTRAR_REGISTRO shows the
        // card's own.
        LBLSPS->setText(conta->SPS);
        LBLSTATUS->setText(conta->STATUS);
    }
    // These two come last because they work from LBLTIPORAZAO, LBLCRS and LBLcBCO, which
    // mostrarConta fills in. They run even when no account was found.
    MOSTRAR_RAZAO();
    MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MOSTRAR_REGISTRO()
{
    if (const auto r = lerCartao(variante, chaveRegistro().toInt())) {
        const db::Linha &l = *r;
        // Keeps a code and shows its name in the combo. A null code passes an empty name, so the
        // combo does not show a name without a code behind it.
        auto codigo = [&l](QStringView coluna, QString &rotulo, QComboBox *combo, QStringView nome) {
            rotulo = l.texto(coluna);
            textoDoCombo(combo, l.nulo(coluna) ? QString() : l.texto(nome));
        };
        if (CMBRECEBIVEIS)
            codigo(u"IDtRC", LBLIDtRC, CMBRECEBIVEIS, u"TIPO_CARTAO");
        caixaNumero()->setText(l.texto(despesa(variante) ? u"CARTAO_CREDITO" : u"CONTA_CARTAO"));
        // Stays empty for a card with no account; mostrarConta then works from a blank ContaLida.
        std::optional<ContaLida> conta;
        if (!l.nulo(u"cCTA")) {
            LBLcCTA->setText(l.texto(u"cCTA"));
            // The card's account as stored, deleted since or not.
            conta = lerConta(l.texto(u"cCTA").toInt(), EstadoConta::QualquerEstado);
        } else if (CMBRECEBIVEIS) {
            CMBRECEBIVEIS->setCurrentIndex(-1);
        }
        codigo(u"cADMC", LBLcAdmC, CMBADMINISTRADORA, u"ADMINISTRADORA");
        codigo(u"tBand", LBLtBand, CMBBANDEIRA, u"BANDEIRA");
        // The two registries have different fields, so only those of the current variant are read
        // and filled.
        if (despesa(variante)) {
            TXTDIA->setText(l.texto(u"DIA"));
            TXTDIAB->setText(l.texto(u"DIAB"));
            TXTPPGTO->setText(l.texto(u"PPGTO"));
            TXTLIMITE_CREDITO->setText(numeroTela(l, u"LIMITE_CREDITO"));
            TXTTXJR_ROT->setText(numeroTela(l, u"TXJR_ROT"));
        } else {
            TXTTX_FIN->setText(numeroTela(l, u"TX_FIN"));
            TXTTX_CREDITO->setText(numeroTela(l, u"TX_credito"));
            TXTTX_DEBITO->setText(numeroTela(l, u"TX_debito"));
            TXTNR_MAQUINA->setText(l.texto(u"nr_maquina"));
            TXTNR_MAXPARC->setText(l.texto(u"nr_maxparc"));
            TXTPRAZO_CREDITO->setText(l.texto(u"prazo_credito"));
            TXTPRAZO_DEBITO->setText(l.texto(u"prazo_debito"));
        }
        mostrarConta(conta, false);
        // Taken from the card, not from its account, whose status may differ. A null SPS blanks
        // the status text.
        LBLSPS->setText(l.texto(u"SPS"));
        LBLSTATUS->setText(l.nulo(u"SPS") ? QString() : l.texto(u"STATUS"));
    }
    MOSTRAR_RAZAO();
    MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MOSTRAR_RAZAO()
{
    guardar(d().razao.numero, QString::fromLatin1(d().razao.nome), [this] {
        RotulosTitular r = RotulosTitular::daTela(this);
        r.nomeDaFilial = true;
        // LBLCLASSE changes only when a class is returned; an empty optional leaves it as it was.
        if (const auto classe = MOSTRAR_TITULAR(LBLTIPORAZAO->text(), LBLCRS, r, this))
            LBLCLASSE = *classe;
    });
}

void FINANCEIRO_FRMCADASTRO_CARTAOCREDITO::MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA()
{
    guardar(d().banco.numero, QString::fromLatin1(d().banco.nome), [this] {
        // The labels are passed by position, so their order carries meaning and two of them must
        // not be swapped.
        MOSTRAR_AGENCIA(LBLcBCO, {LBLAGENCIA, LBLGERENTE, LBLENDERECO_AGENCIA, LBLTELAGENCIA, LBLNR_BCO, LBLFANTASIA_BANCO},
                        this);
    });
}

} // namespace arv::cadastros
