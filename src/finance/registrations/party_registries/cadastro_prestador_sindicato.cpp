#include "finance/registrations/party_registries/cadastro_prestador_sindicato.h"

#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/kit.h"
#include "core/ui/validacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace arv::cadastros {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

const QString kPessoa = QStringLiteral("PESSOA JURIDICA");

// Hides a caption the template lays out beside a box these registries do not have.
void ocultarLinha(QWidget *quadro, int linha)
{
    auto *g = qobject_cast<QGridLayout *>(quadro->layout());
    if (!g)
        return;
    for (int coluna = 0; coluna < g->columnCount(); ++coluna)
        if (QLayoutItem *item = g->itemAtPosition(linha, coluna); item && item->widget())
            item->widget()->hide();
}

} // namespace

partes::DescritorCadastro descritorPrestadorSindicato()
{
    partes::DescritorCadastro d;
    d.codigoNoQuadro = true;
    d.botoesNoAlto = true;
    d.ordemNoAlto = true;
    d.quadroCidadeBairro = true;
    d.resultadoColunaFixa = true;
    d.registro.temEtiqueta = true;
    d.registro.temContatoPrincipal = false;
    d.registro.temReferencia = false;
    d.registro.classe = QStringLiteral("J");
    // Update and delete act on the live row and tell when another workstation deleted it.
    d.registro.soLinhaViva = true;
    // The party type is the insert's; a change leaves it stored.
    d.registro.tipoSoNaInclusao = true;
    d.nomeComboTipo = "CMBCADASTRO";
    d.legendaTipo = QStringLiteral("CADASTRO");
    d.nomeComboEspecie = "CMBESPECIE";
    d.legendaFantasia = QStringLiteral("NOME FANTASIA - 40 caracteres");
    d.legendaDtCadastro = QStringLiteral("DATA DE CADASTRO");
    d.legendaDtAtualizacao = QStringLiteral("DATA ATUALIZAÇÃO");
    // The insert runs the checks; a change only requires the name.
    d.consisteManutencao = false;
    d.confereNumerosRepetidos = false;
    d.sairNaAlteracao = true;
    d.gradeEspecie = true;
    d.pesquisaSemLimite = true;
    d.criterios = {QStringLiteral("CEP"),           QStringLiteral("CNPJ"),
                   QStringLiteral("CODIGO"),        QStringLiteral("ENDEREÇO_RUA"),
                   QStringLiteral("ENDEREÇO_NR"),   QStringLiteral("ENDEREÇO_COMPL"),
                   QStringLiteral("FONE"),          QStringLiteral("INSCR.ESTADUAL"),
                   QStringLiteral("NOME-RAZAO SOCIAL"), QStringLiteral("NOME-FANTASIA"),
                   QStringLiteral("NOME-ETIQUETA")};
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO CLIENTE"));
    d.menu.push_back(partes::entradaMenuCep());
    d.menuSoNoFundo = true;
    // A drop on the party frame is refused while a new party is typed.
    d.guardaSoltar.ativa = true;
    // The criterion is picked from its list only: typing picks nothing.
    d.listasSemDigitacao = {QStringLiteral("CMBCADASTRO"), QStringLiteral("CMBSELPESQUISA")};
    d.pesquisarPelaOpcao = true;
    d.cepSoComCodigo = true;
    d.cepVazioNaoLocalizado = true;
    // A new party has no contacts yet.
    d.contatoNaInclusao = false;
    // No handler of these screens carries these numbers.
    auto &p = d.proc;
    p.DEFINIR_FORMULARIO = -1;
    p.MSKFAX_LostFocus = -1;
    p.MSKTELEFONE_LostFocus = -1;
    p.TXTIE_LostFocus = -1;
    p.CMBTIPO_RS_Click = -1;
    p.CMBBANCO_Click = -1;
    p.MNU_FRMCACCLI_CONTATO_Click = -1;
    return d;
}

CadastroPrestadorSindicato::CadastroPrestadorSindicato(const TipoPrestadorSindicato &tipo, const db::Sessao &sessao,
                                                       QWidget *pai)
    : partes::CadastroRazao(tipo.descritor, sessao, pai)
{
    for (int i = 0; i < tipo.abas.size() && i < TABGERAL->count(); ++i)
        TABGERAL->setTabText(i, tipo.abas.at(i));

    // The registration kind is written by the screen, never picked nor typed.
    CMBTIPO->setEditable(true);
    CMBTIPO->lineEdit()->setReadOnly(true);

    LBLDTULTIMOCONTATO = kit::rotulo(FRACLIENTE, "LBLDTULTIMOCONTATO");
    {
        auto *g = qobject_cast<QGridLayout *>(FRACLIENTE->layout());
        const int linha = g->rowCount();
        g->setRowStretch(linha - 1, 0);
        g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("ULTIMO CONTATO")), linha, 0);
        g->addWidget(LBLDTULTIMOCONTATO, linha, 1);
        g->setRowStretch(linha + 1, 1);
    }

    // No main-contact name and no place description in these registers.
    ocultarLinha(FRACONTATOS_PRINCIPAL, 0);
    ocultarLinha(ENDERECO->FRAENDERECO_PRINCIPAL_CAD, 6);
    setTabOrder(TXTFANTASIA, MSKCNPJ);
}

bool CadastroPrestadorSindicato::consultando() const
{
    return PSE && *PSE == D.passoConsultar;
}

void CadastroPrestadorSindicato::LIMPAR_CAMPOS()
{
    partes::CadastroRazao::LIMPAR_CAMPOS();
    CMBTIPO->setEditText(QString());
}

void CadastroPrestadorSindicato::MOSTRAR_OBJETOS()
{
    partes::CadastroRazao::MOSTRAR_OBJETOS();
    if (LBLPROCESSO == modo::INCLUIR) {
        CMBTIPO->setEditText(QStringLiteral("RAZAO"));
        CMBTIPO->setEnabled(false);
        LBLDTULTIMOCONTATO->setText(texto::FORMATAR_DATA(sessao().data));
    }
}

std::optional<ui::Inconsistencia> CadastroPrestadorSindicato::CONSISTE()
{
    if (!inserindo() && !consultando()) {
        // A change is saved without the checks, but never without a name.
        if (mantendo() && TXTNOMECLIENTE->text().isEmpty())
            return falha(QStringLiteral("É Obrigatório Informar o Nome do Cliente !"), TXTNOMECLIENTE, 0);
        return std::nullopt;
    }
    if (CMBTIPO->currentText().isEmpty() || LBLIDcRS.isEmpty())
        return falha(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE CADASTRO !"), CMBTIPO, 0);
    if (LBLIDtRS.isEmpty())
        return falha(QStringLiteral("É OBRIGARIO INFORMAR O TIPO DE RAZÃO !"), CMBTIPO, 0);
    if (TXTNOMECLIENTE->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do Cliente !"), TXTNOMECLIENTE, 0);
    if (TXTFANTASIA->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do FANTASIA !"), TXTFANTASIA, 0);
    if (std::optional<ui::Inconsistencia> f = consisteCnpj())
        return f;
    if (TXTIE->text().isEmpty())
        return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O NUMERO DA INSCRIÇÃO ESTADUAL"), TXTIE);
    if (std::optional<ui::Inconsistencia> f =
            consistirEndereco(QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO CLIENTE !"),
                              QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO CLIENTE !"), -1))
        return f;
    // The CNPJ in no other row of the register, a deleted one included. The save
    // tests it again under the type's lock.
    if (!documentoLivre(kPessoa, MSKCNPJ->text(), TXTIE->text()))
        return recusaNosDados(QString(), MSKCNPJ);
    return consisteIe();
}

void CadastroPrestadorSindicato::mostrarProprios(const partes::RazaoLida &r)
{
    // The screen keeps its own party type whatever the row holds: the lists and
    // the sub-screens are keyed by it.
    LBLIDtRS = QString::number(D.idtRS);
    CMBTIPO->setEditText(r.CADASTRO);
    mostrarDatas(r);
}

std::optional<partes::CadastroRazao::DocumentoDaTela> CadastroPrestadorSindicato::documentoUnico() const
{
    return DocumentoDaTela{{LBLIDtRS.toInt(), kPessoa, MSKCNPJ->text()}, MSKCNPJ};
}

} // namespace arv::cadastros
