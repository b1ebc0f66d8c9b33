#include "finance/registrations/party_registries/cadastro_orgao_cartorio.h"

#include "parties/pesquisa_partes.h"
#include "parties/pesquisa_partes_dados.h"
#include "parties/registries/classe_pessoa.h"

#include "core/records/tipos_parte.h"

#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/quadro_busca.h"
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

namespace arv::cadastros {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

// The caption the template gave a box of the party frame.
QLabel *legendaDe(QGroupBox *quadro, const QString &texto)
{
    for (QLabel *l : quadro->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->text() == texto && l->objectName().isEmpty())
            return l;
    return nullptr;
}

} // namespace

partes::DescritorCadastro CadastroOrgaoCartorio::descritorComum(qint32 idtRS)
{
    partes::DescritorCadastro d;
    d.idtRS = idtRS;
    d.nomeEmail = "TXTEMail";
    // The register and its species list are the party-type map's.
    d.registro.tabela = db::tabelaDoTipoRS(idtRS);
    d.registro.tabelaEspecies = db::tipoParte(idtRS)->especies.toString();
    d.registro.gravaAtualizacao = true;
    d.registro.soLinhaViva = true;
    d.resultadoColunaFixa = true;
    d.registro.temEtiqueta = true;
    d.registro.temClasse = true;
    // The species list is the frame's CMBCADASTRO.
    d.nomeComboEspecie = "CMBCADASTRO";
    // The indicator says whether the state-registration box holds a number.
    d.identidade.indicadorNoIe = true;
    // The indicator leaves the cursor where it is: the document box only heads the tabs.
    d.identidade.aposIndicador = partes::DescritorCadastro::Identidade::AposIndicador::Tabulacao;
    // One party type: no type to choose, the species says the kind.
    d.legendaTipo.clear();
    d.legendaNome = QStringLiteral("RAZAO SOCIAL");
    d.legendaFantasia = QStringLiteral("NOME FANTASIA");
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO CLIENTE"));
    d.sairNaAlteracao = true;
    // The name criteria hand nothing to the search, which lists every live row.
    d.criterios = partes::criteriosComEndereco()
        << QStringLiteral("NOME-RAZAO SOCIAL") << QStringLiteral("NOME-FANTASIA") << QStringLiteral("NOME-ETIQUETA");
    d.curingasNaPesquisa = true;
    d.ieComLimiteProprio = true;
    d.pesquisaSemLimite = true;
    d.menu.push_back(partes::entradaMenuCep());
    d.menuSoNoFundo = true;
    // The channel list keeps a fifth column, without heading and never filled.
    d.comunicacaoComColunaVazia = true;
    // The class and its indicator are the insert's; a change leaves them stored.
    d.registro.classeSoNaInclusao = true;
    d.registro.tipoSoNaInclusao = true;
    // Each kind names the action that refuses a drop on the party frame.
    d.guardaSoltar.ativa = true;
    d.listasSemDigitacao = {QStringLiteral("CMBCADASTRO"), QStringLiteral("CMBSELPESQUISA")};
    d.pesquisarPelaOpcao = true;
    d.cepSoComCodigo = true;
    d.contatoNaInclusao = false;
    // The names these two screens record their errors under.
    d.nomesRegistrados = {{QStringLiteral("BTCONTATO_Click"), QStringLiteral("BTCONTATO_Click ")},
                          {QStringLiteral("CARREGAR_GRIDCONTATO"), QStringLiteral("CARREGA_GRIDCONTATO")}};
    // The procedures both screens number alike; the template's they do not have.
    auto &p = d.proc;
    p.numerarPartida();
    p.GRIDDADOS_Click = 32;
    p.MNU_FRMCACCLI_CEP_Click = 33;
    p.OPTFIM_Click = 43;
    p.OPTQQPARTE_Click = 44;
    p.OPTCOMECA_Click = 45;
    p.numerarBotoes(false);
    p.TXTIE_LostFocus = -1;
    p.OPTIE_Click = -1;
    p.OPTISENTO_Click = -1;
    p.CMBTIPO_RS_Click = -1;
    p.CMBBANCO_Click = -1;
    p.MNU_FRMCACCLI_CONTATO_Click = -1;
    return d;
}

CadastroOrgaoCartorio::CadastroOrgaoCartorio(const partes::DescritorCadastro &descritor,
                                             const RegrasOrgaoCartorio &regras,
                                             const partes::RegistroPartes &pesquisa, const db::Sessao &sessao,
                                             QWidget *pai)
    : partes::CadastroRazao(descritor, sessao, pai), regras_(regras)
{
    CMBCADASTRO = CMBESPECIE_RS;
    FRACLIENTE->setTitle(regras_.legendaDados);
    TABGERAL->setTabText(0, regras_.abaDados);
    TABGERAL->setTabText(1, QStringLiteral("Endereço"));
    TABGERAL->setTabText(2, QStringLiteral("Informaçoes"));
    // The register keeps the legal name whole; the insert of a notary office cuts it.
    TXTNOMECLIENTE->setMaxLength(100);

    // The class decides the document boxes; a legal person's are CNPJ and I.E.
    OPTIE->hide();
    OPTISENTO->hide();
    LBLMCPFCNPJ = legendaDe(FRACLIENTE, QStringLiteral("CNPJ"));
    LBLMRGIE = legendaDe(FRACLIENTE, QStringLiteral("IE"));
    if (LBLMCPFCNPJ)
        LBLMCPFCNPJ->setObjectName(QStringLiteral("LBLMCPFCNPJ"));
    if (LBLMRGIE)
        LBLMRGIE->setObjectName(QStringLiteral("LBLMRGIE"));

    // The template's label box, beside the trade name, takes the register's length.
    TXTETIQUETA->setMaxLength(20);
    if (QLabel *etiqueta = legendaDe(FRACLIENTE, QStringLiteral("ETIQUETA 10 caracteres")))
        etiqueta->setText(QStringLiteral("ETIQUETA 20 caracteres"));
    CMBCLASSE = kit::lista(FRACLIENTE, "CMBCLASSE");
    CMBINDICADORIE = kit::lista(FRACLIENTE, "CMBINDICADORIE");
    auto *g = qobject_cast<QGridLayout *>(FRACLIENTE->layout());
    // No type to choose: the species takes the first place of the frame.
    if (QLabel *especie = legendaDe(FRACLIENTE, QStringLiteral("ESPECIE"))) {
        g->removeWidget(especie);
        g->removeWidget(CMBCADASTRO);
        g->addWidget(especie, 0, 0);
        g->addWidget(CMBCADASTRO, 0, 1, 1, 2);
    }
    int linha = g->rowCount();
    g->setRowStretch(linha - 1, 0);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("CLASSE CLIENTE .:")), linha, 0);
    g->addWidget(CMBCLASSE, linha, 1);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("INDICADOR IE .:")));
        h->addWidget(CMBINDICADORIE, 1);
        g->addLayout(h, linha++, 2, 1, 2);
    }
    // The last contact's date, which a new record starts at the session's.
    LBLDTULTIMOCONTATO = kit::rotulo(FRACLIENTE, "LBLDTULTIMOCONTATO");
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("ULTIMO CONTATO")), linha, 0);
    g->addWidget(LBLDTULTIMOCONTATO, linha++, 1);
    g->setRowStretch(linha, 1);
    setTabOrder(TXTFANTASIA, TXTETIQUETA);
    setTabOrder(TXTETIQUETA, MSKCNPJ);

    ui::filtros::maiusculas(TXTETIQUETA);
    aoEscolher(CMBCADASTRO, D.proc.CMBESPECIE_RS_Click, QStringLiteral("CMBCADASTRO_Click"),
               [this] { CMBCADASTRO_Click(); });
    aoEscolher(CMBCLASSE, regras_.CmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
    aoEscolher(CMBINDICADORIE, regras_.CMBINDICADORIE_Click, QStringLiteral("CMBINDICADORIE_Click"),
               [this] { CMBINDICADORIE_Click(); });

    PESQUISA->definirRegistro(pesquisa);
    // "LIMPAR PESQUISA" stands on a light green ground on these two screens.
    if (QLabel *limpar = FRAGRID->LBLLIMPARPESQUISA)
        limpar->setStyleSheet(limpar->styleSheet() + QStringLiteral(" QLabel { background-color: #c0ffc0; }"));
    // After a street's postal code a new record's number is typed next.
    ENDERECO->definirTipoDeRua(1);
}

void CadastroOrgaoCartorio::CMBCADASTRO_Click()
{
    if (CMBCADASTRO->currentText().isEmpty())
        return;
    // The species names a kind of this one party type.
    LBLIDtRS = QString::number(D.idtRS);
    LBLIDcRS = QStringLiteral("1");
    TXTNOMECLIENTE->setFocus();
}

void CadastroOrgaoCartorio::MOSTRAR_OBJETOS()
{
    partes::CadastroRazao::MOSTRAR_OBJETOS();
    if (LBLPROCESSO == modo::INCLUIR)
        LBLDTULTIMOCONTATO->setText(texto::FORMATAR_DATA(sessao().data));
}

void CadastroOrgaoCartorio::CARREGAR_COMBO()
{
    partes::CadastroRazao::CARREGAR_COMBO();
    if (LBLPROCESSO != modo::SEL && LBLPROCESSO != modo::INCLUIR)
        return;
    CMBCLASSE->clear();
    CMBCLASSE->addItems({QStringLiteral("PESSOA FISICA"), pessoaJuridica()});
    CMBCLASSE->setCurrentIndex(1);
    CMBCLASSE->setEnabled(false);
    guardar(regras_.CmbClasse_Click, QStringLiteral("CmbClasse_Click"), [this] { CmbClasse_Click(); });
}

void CadastroOrgaoCartorio::CmbClasse_Click()
{
    partes::CadastroRazao::CmbClasse_Click();
    if (CMBCLASSE->currentText() != pessoaJuridica())
        return;
    // The company is exempt: the indicator "2" locks the IE box on "ISENTO".
    CMBINDICADORIE->setCurrentIndex(CMBINDICADORIE->findText(partes::indicadorIsento()));
    CMBINDICADORIE_Click();
    CMBINDICADORIE->setEnabled(false);
    // The indicator heads the tab order, the CNPJ it put first right after it.
    ui::primeiroNaTabulacao(CMBINDICADORIE);
}

std::optional<ui::Inconsistencia> CadastroOrgaoCartorio::CONSISTE()
{
    if (!consisteNaAcao()) {
        // A maintenance outside the checks still refuses a record without a name.
        if (mantendo() && TXTNOMECLIENTE->text().isEmpty())
            return falha(QStringLiteral("É Obrigatório Informar o Nome do Cliente !"), TXTNOMECLIENTE, 0);
        return std::nullopt;
    }
    if (auto f = consisteCadastroENomes(QStringLiteral("É Obrigatório Informar o Nome do Cliente !")))
        return f;
    if (auto f = consisteCnpj())
        return f;
    if (TXTIE->text().isEmpty())
        return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"), TXTIE);
    if (auto f = consistirEndereco(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"),
                                   QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"), -1))
        return f;
    // A new record's CNPJ in no other row of the register; the save tests it again
    // under the type's lock.
    if (recusaDocumentoRepetido() && !documentoLivre(pessoaJuridica(), MSKCNPJ->text(), TXTIE->text()))
        return recusaNosDados(QString(), MSKCNPJ);
    return consisteIe();
}

partes::DadosRazao CadastroOrgaoCartorio::dadosDaTela() const
{
    partes::DadosRazao d = CadastroRazao::dadosDaTela();
    d.ETIQUETA = TXTETIQUETA->text();
    // "PESSOA JURIDICA" gives J, "PESSOA FISICA" F.
    d.CLASSE = CMBCLASSE->currentText().mid(7, 1);
    d.indIEDest = LBLCODIDIE;
    if (regras_.cortaNomesNaInclusao && LBLPROCESSO == modo::INCLUIR) {
        d.RAZAO_SOCIAL = d.RAZAO_SOCIAL.left(60);
        d.ETIQUETA = d.ETIQUETA.left(10);
    }
    return d;
}

void CadastroOrgaoCartorio::mostrarProprios(const partes::RazaoLida &r)
{
    TXTETIQUETA->setText(r.d.ETIQUETA);
    // The screen keeps its own party type whatever the row holds; the state
    // registration stays locked as the class rule left it.
    LBLIDtRS = QString::number(D.idtRS);
    TXTIE->setEnabled(false);
}

std::optional<partes::CadastroRazao::DocumentoDaTela> CadastroOrgaoCartorio::documentoUnico() const
{
    return DocumentoDaTela{{D.idtRS, pessoaJuridica(), MSKCNPJ->text()}, MSKCNPJ};
}

} // namespace arv::cadastros
