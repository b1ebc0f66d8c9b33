// The identity block of the registries whose party is a person or a company:
// its layout, the class and indicator rules, what a new record starts with, how a
// stored row is shown and saved, and the checks before a save.
#include "parties/registries/cadastro_razao.h"
#include "parties/registries/classe_pessoa.h"

#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/kit.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::partes {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

const QString kFisica = QStringLiteral("PESSOA FISICA");
const QString kJuridica = QStringLiteral("PESSOA JURIDICA");
const QString kIsento = QStringLiteral("ISENTO");

// The NF-e recipient's IE indicators listed, none chosen.
void encherIndicadores(QComboBox *combo)
{
    combo->clear();
    combo->addItems(indicadoresIe());
    combo->setCurrentIndex(-1);
}

// Shows a text in a list the user picks from; a text it does not hold becomes
// its entry (an insurer's list holds only its fixed class), an empty one none.
void escolherTexto(QComboBox *combo, const QString &texto)
{
    if (texto.isEmpty()) {
        combo->setCurrentIndex(-1);
        return;
    }
    int i = combo->findText(texto);
    if (i < 0) {
        combo->addItem(texto);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

} // namespace

QWidget *CadastroRazao::montarIdentidade()
{
    const DescritorCadastro::Identidade &id = D.identidade;
    FRACLIENTE = kit::quadro(TABGERAL, "FRACLIENTE", QStringLiteral("DADOS DO CLIENTE"));
    auto *g = new QGridLayout(FRACLIENTE);
    // The template's type list: one type per registry, nothing to choose.
    CMBTIPO = kit::lista(FRACLIENTE, D.nomeComboTipo);
    CMBTIPO->hide();
    CMBCADASTRO = kit::lista(FRACLIENTE, "CMBCADASTRO");
    CMBCADASTRO->setEnabled(false); // the program writes it; the user never does
    CMBCLASSE = kit::lista(FRACLIENTE, "CMBCLASSE");
    CMBCLASSE->setToolTip(QStringLiteral("CLASSE DA RAZAO SOCIAL -PESSOA FISICA OU PESSOA JURIDICA"));
    CMBCLASSE->setEnabled(false);
    CMBESPECIE_RS = kit::lista(FRACLIENTE, D.nomeComboEspecie, {.largura = 30});
    TXTNOMECLIENTE = kit::caixa(FRACLIENTE, "TXTNOMECLIENTE", {.maximo = 60});
    TXTFANTASIA = kit::caixa(FRACLIENTE, "TXTFANTASIA", {.maximo = 40});
    TXTFANTASIA->setToolTip(QStringLiteral("NOME FANTASIA DA RAZAO SOCIAL"));
    TXTETIQUETA = kit::caixa(FRACLIENTE, "TXTETIQUETA", {.maximo = 10});
    for (QLineEdit *c : {TXTNOMECLIENTE, TXTFANTASIA, TXTETIQUETA}) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
    }
    MSKCNPJ = kit::caixaMascara(FRACLIENTE, "MSKCNPJ", ui::mascara::CNPJ);
    MSKCPF = kit::caixaMascara(FRACLIENTE, "MSKCPF", ui::mascara::CPF);
    MSKCPF->setText(ui::mascara::CPF.toString());
    MSKCPF->hide();
    TXTIE = kit::caixa(FRACLIENTE, "TXTIE", {.maximo = 20});
    TXTRG = kit::caixa(FRACLIENTE, "TXTRG", {.maximo = 20});
    TXTRG->hide();
    LBLMCPFCNPJ = kit::legenda(FRACLIENTE, QStringLiteral("CNPJ"), "LBLMCPFCNPJ");
    LBLMCPFCNPJ->setToolTip(QStringLiteral("CNPJ-CADASTRO NACIONAL DE PESSOA JURIDICA"));
    LBLMRGIE = kit::legenda(FRACLIENTE, QStringLiteral("IE"), "LBLMRGIE");
    OPTIE = kit::opcao(FRACLIENTE, "OPTIE", QStringLiteral("I.ESTADUAL"));
    OPTISENTO = kit::opcao(FRACLIENTE, "OPTISENTO", QStringLiteral("ISENTO"));
    OPTIE->setChecked(true);
    OPTIE->setVisible(id.opcoesIe);
    OPTISENTO->setVisible(id.opcoesIe);
    CMBINDICADORIE = kit::lista(FRACLIENTE, "CMBINDICADORIE");
    CMBINDICADORIE->setToolTip(QStringLiteral(
        "INDICADOR DO IE DO DESTINATARIO -NFe V3.1 -GRUPO OBRIGATORIO PARA NFe E OPCIONAL PRA NFCe "));
    LblDtCadastro = kit::rotulo(FRACLIENTE, "LblDtCadastro");
    LblDtAtualizacao = kit::rotulo(FRACLIENTE, "LblDtAtualizacao");
    LBLDTULTIMOCONTATO = kit::rotulo(FRACLIENTE, "LBLDTULTIMOCONTATO");

    int linha = 0;
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("CADASTRO")), linha, 0);
    g->addWidget(CMBCADASTRO, linha, 1);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("CLASSE CLIENTE .:")), linha, 2);
    g->addWidget(CMBCLASSE, linha++, 3);
    g->addWidget(kit::legenda(FRACLIENTE, D.legendaEspecie), linha, 0);
    g->addWidget(CMBESPECIE_RS, linha++, 1, 1, 3);
    g->addWidget(kit::legenda(FRACLIENTE, D.legendaNome, "LBLMRAZAO"), linha++, 0, 1, 4);
    g->addWidget(TXTNOMECLIENTE, linha++, 0, 1, 4);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("NOME FANTASIA - 40 caracteres")), linha, 0, 1, 2);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("ETIQUETA 10 caracteres")), linha++, 3);
    g->addWidget(TXTFANTASIA, linha, 0, 1, 3);
    g->addWidget(TXTETIQUETA, linha++, 3);
    // Each class's document shares its place with the other class's.
    g->addWidget(LBLMCPFCNPJ, linha, 0);
    g->addWidget(MSKCNPJ, linha, 1);
    g->addWidget(MSKCPF, linha, 1);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(LBLMRGIE);
        h->addWidget(TXTIE, 1);
        h->addWidget(TXTRG, 1);
        h->addWidget(OPTIE);
        h->addWidget(OPTISENTO);
        g->addLayout(h, linha++, 2, 1, 2);
    }
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("INDICADOR IE .:")), linha, 0);
    g->addWidget(CMBINDICADORIE, linha++, 1, 1, 3);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRACLIENTE, D.legendaDtCadastro));
        h->addWidget(LblDtCadastro);
        h->addWidget(kit::legenda(FRACLIENTE, D.legendaDtAtualizacao));
        h->addWidget(LblDtAtualizacao);
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("ULTIMO CONTATO")));
        h->addWidget(LBLDTULTIMOCONTATO);
        h->addStretch(1);
        g->addLayout(h, linha++, 0, 1, 4);
    }
    g->setRowStretch(linha, 1);
    g->setColumnStretch(3, 1);
    return FRACLIENTE;
}

void CadastroRazao::carregarIdentidade()
{
    const DescritorCadastro::Identidade &id = D.identidade;
    if (!id.especiePadrao.isEmpty()) {
        const int i = CMBESPECIE_RS->findText(id.especiePadrao);
        CMBESPECIE_RS->setCurrentIndex(i);
        // A preset missing from the list gives no species: code 0, a person.
        LBLIDeRS = i < 0 ? QStringLiteral("0") : QString::number(CMBESPECIE_RS->currentData().toLongLong());
        guardar(D.proc.CMBESPECIE_RS_Click,
                nomeRegistrado(CMBESPECIE_RS->objectName() + QStringLiteral("_Click")),
                [this] { CMBESPECIE_RS_Click(); });
    }
    if (!id.classeFixa.isEmpty()) {
        CMBCLASSE->clear();
        CMBCLASSE->addItem(id.classeFixa);
        CMBCLASSE->setCurrentIndex(0);
        CMBCLASSE->setEnabled(false);
        guardar(D.proc.CmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
    }
}

void CadastroRazao::limparIdentidade()
{
    if (LBLPROCESSO == modo::INICIAR)
        CMBCADASTRO->clear();
    // A new record carries none of the shown one's documents, nor its hidden
    // indicator code.
    LBLCODIDIE.clear();
    MSKCPF->setText(ui::mascara::CPF.toString());
    TXTRG->clear();
}

void CadastroRazao::mostrarIdentidade()
{
    CMBCADASTRO->setEnabled(false);
    if (LBLPROCESSO != modo::INCLUIR)
        return;
    CMBCADASTRO->clear();
    CMBCADASTRO->addItem(QStringLiteral("RAZAO"));
    CMBCADASTRO->setCurrentIndex(0);
    LBLIDcRS = QStringLiteral("1");
    LBLDTULTIMOCONTATO->setText(texto::FORMATAR_DATA(sessao().data));
}

void CadastroRazao::CmbClasse_Click()
{
    const QString classe = CMBCLASSE->currentText();
    if (classe.isEmpty())
        return;
    mostrarDocumentosDaClasse(documentosDaClasse(D.identidade.opcoesIe), classe);
    CMBINDICADORIE->setEnabled(true);
    if (classe == kFisica) {
        // A person is his own main contact.
        TXTCONTATOPRINCIPAL->setText(TXTNOMECLIENTE->text());
        encherIndicadores(CMBINDICADORIE);
        CMBINDICADORIE->setCurrentIndex(CMBINDICADORIE->findText(indicadorIsento()));
        CMBINDICADORIE_Click();
        CMBINDICADORIE->setEnabled(false);
    } else if (classe == kJuridica) {
        // No indicator is chosen, so none is kept: a person's "2" left behind would be
        // stored for a company that never chose it.
        LBLCODIDIE.clear();
        encherIndicadores(CMBINDICADORIE);
        ui::primeiroNaTabulacao(CMBINDICADORIE);
    }
}

DocumentosDaClasse CadastroRazao::documentosDaClasse(bool comOpcoes) const
{
    return {LBLMCPFCNPJ, LBLMRGIE, MSKCPF, TXTRG, MSKCNPJ, TXTIE, comOpcoes ? OPTIE : nullptr,
            comOpcoes ? OPTISENTO : nullptr};
}

void CadastroRazao::CMBINDICADORIE_Click()
{
    const QString texto = CMBINDICADORIE->currentText();
    if (texto.isEmpty())
        return;
    const QString codigo = codigoIndicadorIe(texto);
    if (codigo.isEmpty())
        return;
    LBLCODIDIE = codigo;
    const DescritorCadastro::Identidade &id = D.identidade;
    // On a screen without the IE options the indicator says whether the box holds a number.
    if (id.indicadorNoIe) {
        TXTIE->clear();
        const bool isento = codigo == u"2";
        if (isento)
            TXTIE->setText(kIsento);
        TXTIE->setEnabled(!isento);
    }
    const bool fisica = CMBCLASSE->currentText() == kFisica;
    switch (id.aposIndicador) {
    case DescritorCadastro::Identidade::AposIndicador::FocoNoCnpj:
        if (fisica)
            ui::primeiroNaTabulacao(MSKCPF);
        else if (MSKCNPJ->isVisible() && MSKCNPJ->isEnabled())
            MSKCNPJ->setFocus();
        break;
    case DescritorCadastro::Identidade::AposIndicador::Tabulacao:
        ui::primeiroNaTabulacao(fisica ? static_cast<QWidget *>(MSKCPF) : MSKCNPJ);
        break;
    case DescritorCadastro::Identidade::AposIndicador::Nada:
        break;
    }
}

void CadastroRazao::exibirIdentidade(const RazaoLida &r)
{
    const DadosRazao &d = r.d;
    const DescritorCadastro::Identidade &id = D.identidade;
    // The type stays the screen's, whatever the row holds: the lists and checks read it.
    LBLIDtRS = QString::number(D.idtRS);
    CMBCADASTRO->clear();
    if (!r.CADASTRO.isEmpty()) {
        CMBCADASTRO->addItem(r.CADASTRO);
        CMBCADASTRO->setCurrentIndex(0);
    }
    // The species as the species list holds it: a code it lacks shows none; a
    // listed species without a name keeps its code, which a change saves again.
    LBLIDeRS = r.especieEncontrada;
    if (r.especieEncontrada.isEmpty() || r.ESPECIE_RS.isEmpty())
        CMBESPECIE_RS->setCurrentIndex(-1);
    TXTETIQUETA->setText(d.ETIQUETA);
    // The stored class's documents; the options are set below.
    if (d.CLASSE.isEmpty()) {
        mostrarDocumentosDaClasse(documentosDaClasse(false), QString());
    } else if (d.CLASSE == u"F") {
        escolherTexto(CMBCLASSE, kFisica);
        mostrarDocumentosDaClasse(documentosDaClasse(false), kFisica);
        // A person starts exempt; the stored indicator below replaces it where it names one.
        if (CMBINDICADORIE->findText(indicadorIsento()) < 0)
            encherIndicadores(CMBINDICADORIE);
        CMBINDICADORIE->setCurrentIndex(CMBINDICADORIE->findText(indicadorIsento()));
        LBLCODIDIE = QStringLiteral("2");
    } else if (d.CLASSE == u"J") {
        escolherTexto(CMBCLASSE, kJuridica);
        mostrarDocumentosDaClasse(documentosDaClasse(false), kJuridica);
        LBLMRGIE->setText(QStringLiteral("I.ESTADUAL:"));
    }
    // The indicator as stored; a code it does not list leaves the text as it was.
    LBLCODIDIE = d.indIEDest;
    if (d.indIEDest.isEmpty()) {
        CMBINDICADORIE->setCurrentIndex(-1);
    } else if (const QString t = textoIndicadorIe(d.indIEDest); !t.isEmpty()) {
        if (CMBINDICADORIE->findText(t) < 0)
            encherIndicadores(CMBINDICADORIE);
        CMBINDICADORIE->setCurrentIndex(CMBINDICADORIE->findText(t));
    }
    CMBINDICADORIE->show();
    if (d.CLASSE == u"J") {
        OPTIE->setVisible(id.opcoesIe);
        OPTISENTO->setVisible(id.opcoesIe);
        // The template has set the option and the box from the stored IE; a
        // screen without options frees the box unless the party is exempt.
        if (!id.opcoesIe)
            TXTIE->setEnabled(d.IE != kIsento);
    } else {
        OPTIE->hide();
        OPTISENTO->hide();
    }
    // The row's own CPF and RG whatever its class: a firm shown after a person
    // keeps none of the person's in its hidden boxes.
    MSKCPF->setText(d.CPF.isEmpty() ? ui::mascara::CPF.toString() : d.CPF);
    TXTRG->setText(d.RG);
    mostrarDatas(r);
    LBLSPS = r.SPS;
}

void CadastroRazao::dadosIdentidade(DadosRazao &d) const
{
    const QString classe = CMBCLASSE->currentText();
    // "PESSOA JURIDICA" gives "J", "PESSOA FISICA" "F".
    d.CLASSE = classe.mid(7, 1);
    d.ETIQUETA = TXTETIQUETA->text();
    d.indIEDest = LBLCODIDIE;
    if (classe == kFisica) {
        d.CNPJ.clear();
        d.IE.clear();
        d.CPF = MSKCPF->text();
        d.RG = TXTRG->text();
    } else {
        d.CPF.clear();
        d.RG.clear();
    }
}

std::optional<ui::Inconsistencia> CadastroRazao::consisteCadastroENomes(const QString &nomeFaltando) const
{
    if (CMBCADASTRO->currentText().isEmpty() || LBLIDcRS.isEmpty())
        return falha(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"), CMBCADASTRO, 0);
    if (LBLIDtRS.isEmpty())
        return falha(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE RAZÃO !"), CMBCADASTRO, 0);
    if (TXTNOMECLIENTE->text().isEmpty())
        return falha(nomeFaltando, TXTNOMECLIENTE, 0);
    if (TXTFANTASIA->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do FANTASIA !"), TXTFANTASIA, 0);
    return std::nullopt;
}

std::optional<ui::Inconsistencia> CadastroRazao::consisteIdentidade()
{
    if (!inserindo() && !mantendo())
        return std::nullopt;
    if (auto f = consisteCadastroENomes(QStringLiteral("É Obrigatório Informar o Nome do Cliente !")))
        return f;
    const QString classe = CMBCLASSE->currentText();
    const bool empresa = classe == kJuridica || classe == u"J";
    if (empresa) {
        if (auto f = consisteCnpj())
            return f;
        if (TXTIE->text().isEmpty())
            return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"), TXTIE);
    } else {
        if (auto f = consisteCpf())
            return f;
        if (TXTRG->text().isEmpty())
            return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O NUMERO DO RG"), TXTRG);
    }
    if (auto f = consistirEndereco(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"),
                                   QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"), -1))
        return f;
    if (!documentoLivre(empresa ? kJuridica : classe, empresa ? MSKCNPJ->text() : MSKCPF->text(), TXTIE->text())) {
        if (empresa)
            return recusaNosDados(QString(), MSKCNPJ);
        return ui::Inconsistencia::jaMostrada(nullptr);
    }
    if (!empresa)
        return std::nullopt;
    return consisteIe();
}

} // namespace arv::partes
